/*
 * Both public functions go through one file selector call, limited to one extension, and differ in
 * title and in what follows the choice. A selector left without a choice yields an empty path.
 */
#include "geoscribe/star_system/star_system_files.h"

#include "standutl/context.h"
#include "standutl/dialogs/dialog_choices.h"
#include "standutl/dialogs/user_editor.h"

#include <string_view>

namespace geoscribe {
namespace {

constexpr std::string_view star_system_ext = "STM";

std::string select_star_system_file(standutl::Context& context, std::string_view title) {
    return standutl::choose_file(context, title, star_system_ext).value_or("");
}

} // namespace

std::string choose_star_system_file(standutl::Context& context) {
    return select_star_system_file(context, "Select star system layout file");
}

void edit_star_system_file(standutl::Context& context) {
    const std::string chosen = select_star_system_file(context, "Select STM file to edit");
    // An empty path means nothing was chosen, so no editor is started.
    if (!chosen.empty()) {
        standutl::edit_in_user_editor(context, chosen);
    }
}

} // namespace geoscribe
