// SPDX-License-Identifier: MIT
// Sets of orientations from the text of EBSD scans and orientation lists:
// TSL .ang, Oxford .ctf, and plain lists of Bunge angles (.csv, .txt). The
// angles are taken as stored, as the Bunge angles of g in the program's
// crystal frame: no change of reference frame. Plain C++, no Qt.
#pragma once

#include "model/Crystal.h"
#include "model/PointGroup.h"
#include "texture/OrientationSet.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class OrientationFormat { Ang, Ctf, Plain };

// The format a file's name gives: .ang, .ctf, or .csv and .txt (any case).
std::optional<OrientationFormat> orientationFormatOf(std::string_view fileName);

// A phase of a scan, as its header describes it.
struct ScanPhase {
    int number = 1;                            // as the file numbers it, from 1
    std::string name;                          // MaterialName, or the .ctf phase's name
    std::optional<std::array<double, 6>> cell; // a, b, c in angstroms, alpha, beta, gamma
    int symmetry = 0;   // the TSL symmetry code (.ang) or Laue group number (.ctf); 0 unknown
    int spaceGroup = 0; // .ctf only; 0 not given
    std::size_t indexed = 0;
    // The Laue group the code names (TSL's codes 1, 2, 20, 21, 22, 4, 42, 3,
    // 32, 6, 62, 23, 43; Oxford's numbers 1..11); nothing for another code.
    std::optional<PointGroup> laue;
};

struct OrientationScan {
    OrientationSet set;            // of the phase read
    std::vector<ScanPhase> phases; // as the header lists them (one unnamed for a plain list)
    int phase = 1;                 // the phase read
    std::size_t points = 0;        // data rows read, of every phase, indexed or not
    std::size_t gridPoints = 0;    // the points the header's grid holds; 0 when it gives none
};

// Where a text was refused: its line (from 1; 0 when none) and why.
struct OrientationFileProblem {
    std::size_t line = 0;
    std::string what;
};

// The orientations of `phase` (the one with the most indexed points when not
// given) in `text`:
// - .ang: the header's lines start with '#' (# Phase, # MaterialName,
//   # Symmetry, # LatticeConstants, # NCOLS_ODD, # NCOLS_EVEN, # NROWS,
//   # GRID); rows of phi1 Phi phi2 in radians, x, y, IQ, CI, phase, ...; a row
//   with CI < 0 is not indexed; phase 0 is the only phase of a one-phase file.
// - .ctf: the header up to the column line that starts "Phase" (XCells,
//   YCells, Phases and the phase lines a;b;c alpha;beta;gamma name Laue space
//   group); tab-separated rows with Euler1..3 in degrees, where the column
//   line puts them; phase 0 is not indexed. Decimal commas are read as points.
// - plain: three Bunge angles in degrees a line and an optional weight above
//   0, separated by commas, semicolons, tabs or spaces; '#' starts a comment;
//   a first line "phi1,Phi,phi2[,weight]" (as --list-orientations writes it)
//   is a header.
// Not indexed points are skipped and counted in set.notIndexed. Nothing, with
// `problem` set, for a row with fewer columns than the first, a word where a
// number belongs, a phase the file does not have, or no orientation at all.
std::optional<OrientationScan> readOrientations(std::string_view text, OrientationFormat format,
                                                std::optional<int> phase,
                                                OrientationFileProblem &problem);

// The crystal of a scan's phase: its cell drawn with the true axial ratios
// (drawingCell) and built exactly, and its Laue group where the cell has that
// group's symmetry; a crystal of a structure file is left. Nothing changes
// for a phase whose header gives no cell.
void applyPhase(const ScanPhase &phase, CrystalInputs &inputs);
