/*
 * Builds the in-memory table of payments and condenses it into a summary of net amounts per
 * payment type and description, optionally per day. Callers fill the table from
 * CriarTabelaPagamentos, then pass it to ResumirPagamentos with a second table that is emptied and
 * given new fields. Groups are collected in a local list first and then appended, and an index
 * puts them in order. The two tables must be different objects, because the summary is cleared
 * before the payments are read.
 */
#include "tools/xmlexport/base/core/tabela_pagamentos.h"

#include "platform/base/currency.h"

#include <QDateTime>

namespace tools::xmlexport {

using platform::base::Currency;
using platform::db::FieldType;
using platform::db::MakeField;
using platform::db::MemoryField;
using platform::db::MemoryTable;

namespace {

// Null and text that does not parse both count as zero, so one bad amount does not stop the
// summary. A stored Currency is taken as it is, without a detour through text.
Currency ComoMoeda(const QVariant& v) {
    if (v.isNull()) {
        return Currency();
    }
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        return v.value<Currency>();
    }
    return Currency::Parse(v.toString()).value_or(Currency());
}

// A value that holds no date gives an invalid QDate. Invalid dates compare equal, so in the
// per-day summary such rows fall under the same date.
QDate DataDe(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<QDate>()) {
        return v.toDate();
    }
    return v.toDateTime().date();
}

}  // namespace

std::unique_ptr<MemoryTable> CriarTabelaPagamentos() {
    auto tabela = std::make_unique<MemoryTable>();
    // The order of these fields is the order in which Append expects a row's values.
    tabela->AddField(MakeField("MOD", FieldType::Integer));
    tabela->AddField(MakeField("SERIE", FieldType::Integer));
    tabela->AddField(MakeField("NNF", FieldType::Integer));
    tabela->AddField(MakeField("DHEMI", FieldType::Timestamp));
    tabela->AddField(MakeField("TPAG", FieldType::Integer));
    tabela->AddField(MakeField("XPAG", FieldType::VarChar, 50));
    tabela->AddField(MakeField("VPAG", FieldType::Numeric));
    tabela->AddField(MakeField("VTROCO", FieldType::Numeric));
    tabela->Open();
    return tabela;
}

void ResumirPagamentos(const MemoryTable& pagamentos, MemoryTable& resumo, bool porDia) {
    // The table may still hold the layout of an earlier call with the other porDia, so it is
    // closed and cleared before its fields are defined again.
    resumo.Close();
    resumo.Clear();
    if (porDia) {
        resumo.AddField(MakeField("DHEMI", FieldType::Date));
    }
    resumo.AddField(MakeField("TPAG", FieldType::Integer));
    resumo.AddField(MakeField("XPAG", FieldType::VarChar, 50));
    resumo.AddField(MakeField("VALOR_PAGAMENTO", FieldType::Numeric));
    resumo.Open();

    const int cDhEmi = pagamentos.FieldIndex(QStringLiteral("DHEMI"));
    const int cTPag = pagamentos.FieldIndex(QStringLiteral("TPAG"));
    const int cXPag = pagamentos.FieldIndex(QStringLiteral("XPAG"));
    const int cVPag = pagamentos.FieldIndex(QStringLiteral("VPAG"));
    const int cVTroco = pagamentos.FieldIndex(QStringLiteral("VTROCO"));

    // The summary's rows by key, in the order they were first met.
    struct Linha {
        // Filled in both modes; without porDia it holds the date of the group's first payment and
        // is neither compared nor written.
        QDate data;
        int tPag;
        QString xPag;
        Currency valor;
    };
    QVector<Linha> linhas;
    for (int i = 0; i < pagamentos.RecordCount(); ++i) {
        const QDate data = DataDe(pagamentos.ValueAt(i, cDhEmi));
        const int tPag = pagamentos.ValueAt(i, cTPag).toInt();
        const QString xPag = pagamentos.ValueAt(i, cXPag).toString();
        Linha* alvo = nullptr;
        for (Linha& l : linhas) {
            // Descriptions are compared exactly, so a difference in accent or case starts a new
            // group.
            if ((!porDia || l.data == data) && l.tPag == tPag && l.xPag == xPag) {
                alvo = &l;
                break;
            }
        }
        if (alvo == nullptr) {
            linhas.append(Linha{data, tPag, xPag, Currency()});
            // The pointer is taken after the append, which may move the list's elements; it is
            // used within this pass and not kept.
            alvo = &linhas.last();
        }
        // Change is taken off each payment: 50.00 paid with 7.50 of change adds 42.50.
        alvo->valor +=
            ComoMoeda(pagamentos.ValueAt(i, cVPag)) - ComoMoeda(pagamentos.ValueAt(i, cVTroco));
    }
    for (const Linha& l : linhas) {
        QVariantList valores;
        // The values must follow the field order above, where the date comes first and exists per
        // day only.
        if (porDia) {
            valores << QVariant(l.data);
        }
        valores << l.tPag << l.xPag << QVariant::fromValue(l.valor);
        resumo.Append(valores);
    }
    if (porDia) {
        resumo.AddIndex(QStringLiteral("ORDEM"), {QStringLiteral("DHEMI"), QStringLiteral("TPAG")});
    } else {
        resumo.AddIndex(QStringLiteral("ORDEM"), {QStringLiteral("TPAG")});
    }
    resumo.SetIndex(QStringLiteral("ORDEM"));
    resumo.First();
}

}  // namespace tools::xmlexport
