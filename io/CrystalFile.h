// SPDX-License-Identifier: MIT
// Crystals from CIF files, read with gemmi: the cell, the space group as
// declared and the name of the first data block that has a cell; and the space
// groups of the tables by their symbols, for a saved state that keeps a crystal.
#pragma once

#include "base/Language.h"
#include "model/Material.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The crystal of the CIF file at `path` (named as fileNameFromNative reads
// names): from the first data block with _cell_length_a, its six cell
// parameters; its space group from the symmetry operations it lists
// (_space_group_symop_operation_xyz or _symmetry_equiv_pos_as_xyz: the setting
// of the tables they are, or, with another origin, themselves with the number
// and symbol declared, the number 0 where none is), else its
// Hermann-Mauguin symbol (_space_group_name_H-M_alt or
// _symmetry_space_group_name_H-M, any usual spelling), else its Hall symbol,
// else its number (_space_group_IT_number or _symmetry_Int_Tables_number, in
// the group's standard setting; rhombohedral axes for an R group on a cell
// with alpha = beta = gamma); its name from _chemical_name_mineral,
// _chemical_name_common or _chemical_formula_sum. Nothing, with `error` set
// to one line naming the file, the line where known, and what is wrong, in
// `language`: a file that cannot be read or is not CIF, no cell, a value that
// is not a number or no real cell, no space group or one the tables do not
// know, a cell the space group's operations do not keep.
std::optional<Material> loadCrystalIn(Language language, const QString &path, QString &error);
// The same with the line in English, as the command line says it.
std::optional<Material> loadCrystal(const QString &path, QString &error);

// The space group of the tables with this symbol, as Material::spaceGroup
// holds it ("F m -3 m", "R -3 c:H"); nothing for any other text.
std::optional<SpaceGroup> spaceGroupFromSymbol(std::string_view symbol);

// A group's operations as triplets ("-x+1/2,y,-z"), for a group that is no
// setting of the tables; and the group they make, with `number` and `symbol`
// (nothing where they are no triplets or make no group).
std::vector<std::string> operationTriplets(const SpaceGroup &group);
std::optional<SpaceGroup> spaceGroupFromTriplets(const std::vector<std::string> &triplets,
                                                 int number, const std::string &symbol);
