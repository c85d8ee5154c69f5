#pragma once

// The report engine's names the DANFE, event and voiding layouts build with, the one-row
// dataset their blocks print on, and the preparation over a layout's datasets.

#include <initializer_list>
#include <memory>

#include "platform/report/prepared_report.h"
#include "platform/report/report_dataset.h"
#include "platform/report/report_definition.h"
#include "platform/report/report_engine.h"

namespace dfe::nfe {

using platform::report::Band;
using platform::report::BandContext;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::LiteralText;
using platform::report::TextStyle;
using platform::report::VAlign;

// The one-row dataset "UM" on which each block prints once, and a block added as a data band
// over it.
inline std::shared_ptr<platform::report::ReportDataset> DatasetBlocosDANFE() {
    auto um = std::make_shared<platform::report::ReportDataset>(QStringLiteral("UM"),
                                                                QStringList{QStringLiteral("X")});
    um->AppendRow({1});
    return um;
}
inline void AcrescentarBlocoDANFE(platform::report::ReportDefinition& r, Band b) {
    DataBand db;
    db.dataset = QStringLiteral("UM");
    db.detail = std::move(b);
    r.masters.push_back(std::move(db));
}

// The item grid over the dataset "ITENS", its titles heading every page (also one that only
// the continuation of the complementary information opens).
inline DataBand GradeItensDANFE() {
    DataBand itens;
    itens.dataset = QStringLiteral("ITENS");
    itens.repeatHeader = true;
    itens.repeatHeaderToEnd = true;
    return itens;
}

// The layout prepared over its datasets.
inline platform::report::PreparedReport PrepararRelatorioDANFE(
    const platform::report::ReportDefinition& r,
    std::initializer_list<platform::report::DatasetPtr> datasets) {
    platform::report::ReportData dados;
    for (const platform::report::DatasetPtr& ds : datasets)
        dados.Add(ds);
    return platform::report::PrepareReport(r, dados);
}

}  // namespace dfe::nfe
