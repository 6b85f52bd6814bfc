/*
 * Defines named on/off switches that code reads while the program runs, and a guard that changes
 * one for a limited time. A flag object carries just a name and a default; the state itself lives
 * outside it, so copies of a flag, and separate flags built with the same name, all read and write
 * one state. The structs and constants below declare the known switches and hold no state of their
 * own.
 */
#pragma once

#include <string_view>

/// A release switch. Its state is kept by name, for the whole process.
class QORLevelFlag {
public:
    static constexpr bool kOn = true;

    // Being constexpr, it lets the flags below be compile-time constants, ready before any dynamic
    // initialisation runs. The name is held as a view and not copied, so its characters must
    // outlive the flag and its copies.
    constexpr explicit QORLevelFlag(std::string_view name, bool onByDefault = false)
        : name_{name}, onByDefault_{onByDefault} {}

    bool IsOn() const;
    // Const because it changes the state kept under the name, not this object; this is what lets
    // the constexpr flags be switched.
    void Set(bool on) const;

private:
    std::string_view name_;
    bool onByDefault_;
};

/// Gives a flag a state until the end of the scope.
class [[nodiscard]] QORLevelFlagOverride {
public:
    // The old state is read in the initialiser list, before the body sets the new one; read
    // afterwards, it would just repeat `on`.
    explicit QORLevelFlagOverride(QORLevelFlag flag, bool on = true) : flag_{flag}, wasOn_{flag.IsOn()} {
        flag_.Set(on);
    }
    // A copy would write the old state back a second time, at the end of its own scope.
    QORLevelFlagOverride(const QORLevelFlagOverride&) = delete;
    QORLevelFlagOverride& operator=(const QORLevelFlagOverride&) = delete;
    // Overrides of one flag must end in reverse order. With the flag off, an outer override to on
    // saves off, and an inner one to off saves on; ending inner then outer gives on, then off
    // again. Ended the other way round, the flag would stay on.
    ~QORLevelFlagOverride() { flag_.Set(wasOn_); }

private:
    QORLevelFlag flag_;
    bool wasOn_;
};

// A flag declared without a second argument is off by default; those that pass `kOn` start from
// on.
struct QORUdfLevelManager {
    static constexpr QORLevelFlag AUTOCLEAN_UPDATE_CORRUPT_UDF{"AUTOCLEAN_UPDATE_CORRUPT_UDF"};
    static constexpr QORLevelFlag BACKQUOTES_UDF{"BACKQUOTES_UDF"};
    static constexpr QORLevelFlag CLONSET_ALLOW_RULEBASE_COMPONENT{"CLONSET_ALLOW_RULEBASE_COMPONENT"};
    static constexpr QORLevelFlag CLONSET_FORCE_SET_UPTODATE{"CLONSET_FORCE_SET_UPTODATE"};
    static constexpr QORLevelFlag CLONSET_QZM9{"CLONSET_QZM9"};
    static constexpr QORLevelFlag CLONSET_QZM9SP1{"CLONSET_QZM9SP1"};
    static constexpr QORLevelFlag DTE_UPDATE{"DTE_UPDATE"};
    static constexpr QORLevelFlag ENABLE_EXTREF_INQX{"ENABLE_EXTREF_INQX"};
    static constexpr QORLevelFlag NEW_USERFEATURE{"NEW_USERFEATURE"};
    static constexpr QORLevelFlag REMOVE_QX_FROM_QX{"REMOVE_QX_FROM_QX"};
    static constexpr QORLevelFlag REPLACE_WITHOUTUPDATE_AT_LINEARIZATION{"REPLACE_WITHOUTUPDATE_AT_LINEARIZATION"};
    static constexpr QORLevelFlag SELECTIONSET_CLONSET{"SELECTIONSET_CLONSET", QORLevelFlag::kOn};
    static constexpr QORLevelFlag SELECTIONSET_CLONSET_ASK_INSTANTIATE{"SELECTIONSET_CLONSET_ASK_INSTANTIATE"};
    static constexpr QORLevelFlag UDF_ALLOW_KNOWLEDGE_PATTERN{"UDF_ALLOW_KNOWLEDGE_PATTERN"};
    static constexpr QORLevelFlag UDF_IGNORE_MISSING_OPTIONAL_INPUT{"UDF_IGNORE_MISSING_OPTIONAL_INPUT"};
    static constexpr QORLevelFlag UDF_OUTPUTS_KEEP_PRIVATE_FEATURES{"UDF_OUTPUTS_KEEP_PRIVATE_FEATURES"};
    static constexpr QORLevelFlag UDF_RECURSIVE_UPGRADE{"UDF_RECURSIVE_UPGRADE"};
    static constexpr QORLevelFlag UDF_WITH_BRIDGE{"UDF_WITH_BRIDGE"};
    static constexpr QORLevelFlag UPGRADE_UDF_TO_BLACKBOX{"UPGRADE_UDF_TO_BLACKBOX"};
    static constexpr QORLevelFlag USERFEATURE_ADVANCED{"USERFEATURE_ADVANCED", QORLevelFlag::kOn};
    static constexpr QORLevelFlag USERFEATURE_AXISSYSTEM{"USERFEATURE_AXISSYSTEM", QORLevelFlag::kOn};
    static constexpr QORLevelFlag USERFEATURE_CHECK_EMPTY_CREATION{"USERFEATURE_CHECK_EMPTY_CREATION",
                                                                   QORLevelFlag::kOn};
    static constexpr QORLevelFlag USERFEATURE_DEFINITION_NOCHECK{"USERFEATURE_DEFINITION_NOCHECK"};
    static constexpr QORLevelFlag USERFEATURE_GRAPH_WITH_FAVORITES{"USERFEATURE_GRAPH_WITH_FAVORITES"};
    static constexpr QORLevelFlag USERFEATURE_LINK_REFERENCE{"USERFEATURE_LINK_REFERENCE", QORLevelFlag::kOn};
    static constexpr QORLevelFlag USERFEATURE_LOCALREF{"USERFEATURE_LOCALREF"};
    static constexpr QORLevelFlag USERFEATURE_PATTERN_NOCHECK{"USERFEATURE_PATTERN_NOCHECK"};
    static constexpr QORLevelFlag USERFEATURE_REMOVEGEOM{"USERFEATURE_REMOVEGEOM"};

    /// The switch of a prototype: "REROUTEBREP" or "UNSYNCOUTPUTS".
    static constexpr QORLevelFlag UDF_PROTO(std::string_view prototype) { return QORLevelFlag{prototype}; }
};

struct QORUILevelManager {
    static constexpr QORLevelFlag AUTONAME_FOR_UDF{"AUTONAME_FOR_UDF"};
    static constexpr QORLevelFlag CCPIMPORT{"CCPIMPORT"};
    static constexpr QORLevelFlag DTE_EXTERNAL_VIEWS{"DTE_EXTERNAL_VIEWS", QORLevelFlag::kOn};
    static constexpr QORLevelFlag WZD_TREE_ONTHEFLY{"WZD_TREE_ONTHEFLY"};
};

struct QORMmrLevelManagerCommon {
    static constexpr QORLevelFlag SET_USE_INSTANTIATE_FOR_DUPLICATION{"SET_USE_INSTANTIATE_FOR_DUPLICATION"};
};

struct QORMmrLevelManagerG7 {
    static constexpr QORLevelFlag CLONSET_FEATURE_BREP_IMPACT{"CLONSET_FEATURE_BREP_IMPACT"};
};

inline constexpr QORLevelFlag QORCkeVersion12{"QORCkeVersion12", QORLevelFlag::kOn};
inline constexpr QORLevelFlag QORCkeVersion13{"QORCkeVersion13", QORLevelFlag::kOn};
inline constexpr QORLevelFlag QORCkeIntegratedWithTemplates{"QORCkeIntegratedWithTemplates", QORLevelFlag::kOn};
/// Whether the preview of a template shows its tree rather than its geometry.
inline constexpr QORLevelFlag QORClonsetGraphMode{"QORClonsetGraphMode"};
