/*
 * Checks when a design counts as unsaved by comparing it with a snapshot. The fixture picks a
 * computer, calculates the design and only then takes the snapshot, so each test starts from a
 * design that matches its saved state. The tests then recalculate, edit or flag the design, or
 * swap in an empty snapshot, and ask again.
 */
#include "catalogue_fixture.h"
#include "motpost/files/unsaved_design.h"

#include <gtest/gtest.h>

namespace motpost {
namespace {

struct UnsavedDesign : ::testing::Test {
    UnsavedDesign() {
        // A computer is fitted so that the later edit, which sets this choice to 0, really changes
        // something.
        design.slot(slot::computer).value1 = fixture::model_1;
        fixture::calculate_as_loaded(design, catalogue);
        saved = design_snapshot(design);
    }

    Catalogue catalogue = fixture::catalogue_fixture();
    DesignRecord design = fixture::new_design(4);
    DesignSnapshot saved;
};

TEST_F(UnsavedDesign, ADesignAsLastSavedIsNotUnsaved) {
    EXPECT_FALSE(design_is_unsaved(design, saved));
}

TEST_F(UnsavedDesign, WithoutASnapshotEveryDesignIsUnsaved) {
    EXPECT_TRUE(design_is_unsaved(design, DesignSnapshot{}));
}

// The changed flag says "recalculated": a recalculation that moves no figure saves nothing new.
TEST_F(UnsavedDesign, ARecalculationThatMovesNoFigureLeavesItSaved) {
    fixture::calculate(design, catalogue);
    // Proves the recalculation did raise the flag; without this the next check could pass for the
    // wrong reason.
    ASSERT_EQ(design.changed, 1);
    EXPECT_FALSE(design_is_unsaved(design, saved));
}

TEST_F(UnsavedDesign, AnyChangeToWhatTheFileHoldsMakesItUnsavedUntilUndone) {
    struct Edit {
        const char* what;
        void (*apply)(DesignRecord&);
    };
    const Edit edits[] = {
        {"name", [](DesignRecord& d) { d.name[0] = 'X'; }},
        {"tech level", [](DesignRecord& d) { d.tl = 9; }},
        {"a slot's choice", [](DesignRecord& d) { d.slot(slot::computer).value1 = 0; }},
        {"a sensor", [](DesignRecord& d) { d.sensor_choices[fixture::sensor::radar] = 1; }},
        {"a weapon", [](DesignRecord& d) { d.weapons[15].count = 1; }},
        {"a face's armour", [](DesignRecord& d) { d.face_armour[6] = 2; }},
    };
    for (const Edit& edit : edits) {
        // Each edit works on a fresh copy, so edits never add up, and the untouched design stands
        // for the edit undone.
        DesignRecord edited = design;
        edit.apply(edited);
        EXPECT_TRUE(design_is_unsaved(edited, saved)) << edit.what;
        EXPECT_FALSE(design_is_unsaved(design, saved)) << edit.what;
    }
}

// What the menu shows about the design, and where its file lies, are no part of what a save
// writes.
TEST_F(UnsavedDesign, TheFlagsAndTheFileNameAreNotWhatASaveWrites) {
    design.changed = 1;
    design.valid = 0;
    design.design_file = "A:\\OTHER.MTD";
    EXPECT_FALSE(design_is_unsaved(design, saved));
}

} // namespace
} // namespace motpost
