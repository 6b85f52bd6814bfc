#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "Feature.h"
#include "feature/QORIContainer.h"

/// The implementation object of every container of features.
class Container final : public QORBaseUnknown,
                        public QORIContainer,
                        public QORICatalogManager,
                        public QORIContainerStorage {
public:
    Container(const QORLateType& type, QORUnicodeString name, QORBaseUnknown& owner)
        : QORBaseUnknown{type}, name_{std::move(name)}, owner_{&owner} {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    /// A container that was never closed, as that of a document freed half made, still holds features linked to one
    /// another: the links come apart before any feature is freed.
    ~Container() override;

    static Container& Of(const QORIContainer_var& container) { return static_cast<Container&>(*container); }

    Feature& Create(const QORStartUp& startUp, const QORUnicodeString& name);
    void Forget(Feature& feature);
    /// To be called when the display name of a feature may have changed.
    void GiveBackNumberOf(const Feature& feature) noexcept;
    void Reindex(Feature& feature);
    bool IsNameOfAnother(const Feature& feature) const;

    const QORUnicodeString& GetName() const override { return name_; }
    QORBaseUnknown_var GetOwner() const override { return QORBaseUnknown_var{*owner_}; }
    QORListValQORISpecObject_var ListMembers() const override;
    QORISpecObject_var FindByTag(QORTag tag) const override;
    QORListValQORISpecObject_var FindByName(const QORUnicodeString& name) const override;
    QORListValQORISpecObject_var FindByType(std::string_view lateType) const override;
    QORUnicodeString MakeUniqueName(const QORUnicodeString& stem) override;
    QORTag GetMaxContainerSharpTag() const override { return lastTag_; }
    void SetMaxContainerSharpTag(QORTag tag) override;

    QORResult OpenCatalog(std::string_view name) override;
    bool IsCatalogOpen(std::string_view name) const override;
    const std::vector<std::string>& ListOpenCatalogs() const override { return catalogs_; }
    const QORStartUp* FindStartUp(std::string_view type) const override;

    bool IsModified() const override { return modified_; }
    void MarkModified() override { modified_ = true; }
    void SetUnmodified() override { modified_ = false; }
    QORISpecObject_var Restore(const QORStartUp& startUp, QORTag tag, const QORUnicodeString& name) override;
    void Close(const FarLinkMaker& makeFarLink) override;

private:
    Feature& Add(const QORStartUp& startUp, QORTag tag, const QORUnicodeString& name);
    void Unindex(Feature& feature);

    QORUnicodeString name_;
    QORBaseUnknown* owner_;
    std::map<QORTag, QORBaseUnknown_var> features_;
    std::unordered_map<QORUnicodeString, std::set<QORTag>> tagsByName_;
    /// For each late type that has been looked for, the features of it. Only those are kept up to date.
    mutable std::map<std::string, std::set<QORTag>, std::less<>> tagsByType_;
    std::unordered_map<QORUnicodeString, std::int64_t> lastNumberByStem_;
    std::vector<std::string> catalogs_;
    std::unordered_map<std::string_view, const QORStartUp*> startUps_;
    QORTag lastTag_ = 0;
    bool modified_ = false;
};
