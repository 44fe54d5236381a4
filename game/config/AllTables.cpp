/*
 * Gives each listed table a single instance, built on first use and never destroyed.
 */
#include "game/config/AllTables.h"

namespace Kestin::Orvale {

template <class Table>
Table& tableInstance() {
    static auto* const table = new Table;
    return *table;
}

// The template's body is visible only here, so other sources need these explicit instantiations to
// link.
#define INSTANTIATE(Table) template Table& tableInstance<Table>();
FOR_EACH_TABLE(INSTANTIATE)

}  // namespace Kestin::Orvale
