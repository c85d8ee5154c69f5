/*
 * Lays out the ICMS report and fills the dataset behind it. RelApuracaoICMS describes the bands
 * with bracketed field names, and Carregar creates the columns of those names, so the two must
 * change together; kDados, kValores and Sub keep them aligned. The kind's totals are summed by the
 * report engine, whereas the sub-totals by CFOP group are computed beforehand and repeated in each
 * row, where the group footer can read them as plain fields.
 */
#include "analytics/reports/ui/relatorio_apuracao_icms.h"

#include "analytics/reports/ui/elementos_relatorio.h"
#include "framework/forms/ui/relatorio_padrao.h"

#include <QHash>

namespace analytics {

using elementos::Legenda;
using elementos::Texto;
using platform::report::Aggregate;
using platform::report::AggregateKind;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;

namespace {

const QString kDados = QStringLiteral("DBApuracaoICMS");
const QString kNumero = QStringLiteral(",0.00");
// This order is shared by the column positions, the captions, the dataset columns and the values
// appended in Carregar; moving an entry means moving it in each of them.
const char* const kValores[] = {"VL_CONTABIL", "VL_ICMS_BC", "VL_ICMS_IMPOSTO", "VL_ISENTAS",
                                "VL_OUTRAS"};
// Left edges and widths of the value columns. Each one starts where the previous ends, as in 56 +
// 34 = 90, and the last closes at 155 + 35 = 190, the length of the ruled lines.
const double kX[] = {22, 56, 90, 120, 155};
const double kW[] = {34, 34, 30, 35, 35};

// Builds the column name for a value of sub-total g: Sub(2, "VL_OUTRAS") gives calc_S2_VL_OUTRAS.
QString Sub(int g, const char* campo) {
    return QStringLiteral("calc_S%1_%2").arg(g).arg(QString::fromLatin1(campo));
}

// Adds one row of five amounts to a band; texto receives the column index and returns the field
// expression, so detail, sub-totals and totals share the same alignment.
void Valores(platform::report::Band& b, double y, const std::function<QString(int)>& texto,
             bool negrito) {
    for (int i = 0; i < 5; ++i)
        b.Add(Texto(kX[i], y, kW[i], texto(i), negrito).Format(kNumero).Align(HAlign::Right));
}

}  // namespace

platform::report::ReportDefinition TdmRelApuracaoICMS::RelApuracaoICMS() {
    auto r = framework::RelatorioPadrao(QStringLiteral("relApuracaoICMS"), QString());
    DataBand b;
    b.dataset = kDados;
    platform::report::Group tipo;
    tipo.field = QStringLiteral("TIPO");
    tipo.repeatHeader = true;
    auto& h = tipo.header;
    h.height = 20;
    h.Add(Texto(0, 0.5, 190, QStringLiteral("[TIPO_DESCRICAO]"), true));
    h.Add(Element::Line(0, 5.5, 190, 5.5, 0.3));
    h.Add(Legenda(0, 6, 22, QString::fromUtf8("Codificação")));
    h.Add(Legenda(0, 10.5, 22, QStringLiteral("Fiscal")));
    h.Add(Legenda(22, 6, 34, QString::fromUtf8("Valor contábil")).Align(HAlign::Right));
    h.Add(Legenda(56, 6, 64, QString::fromUtf8("Operações com crédito do imposto"))
              .Align(HAlign::Center));
    h.Add(Legenda(56, 10.5, 34, QString::fromUtf8("Base de cálculo")).Align(HAlign::Right));
    h.Add(Legenda(90, 10.5, 30, QStringLiteral("Imposto")).Align(HAlign::Right));
    h.Add(Legenda(120, 6, 70, QString::fromUtf8("Operações sem crédito do imposto"))
              .Align(HAlign::Center));
    h.Add(Legenda(120, 10.5, 35, QStringLiteral("Isentas ou ")).Align(HAlign::Right));
    h.Add(Legenda(120, 14.5, 35, QString::fromUtf8("Não tributadas")).Align(HAlign::Right));
    h.Add(Legenda(155, 10.5, 35, QStringLiteral("Outras")).Align(HAlign::Right));
    h.Add(Element::Line(0, 19.3, 190, 19.3, 0.3));
    // Each sum is named after its field, such as T_VL_OUTRAS, the name the TOTAIS row asks for.
    for (const char* v : kValores)
        tipo.aggregates.push_back(Aggregate{QStringLiteral("T_") + QString::fromLatin1(v),
                                            AggregateKind::Sum, QString::fromLatin1(v), kDados});
    auto& f = tipo.footer;
    f.height = 26;
    f.Add(Element::Line(0, 0.5, 190, 0.5, 0.3));
    f.Add(Texto(0, 1, 190, QStringLiteral("SUB-TOTAIS [TIPO_DESCRICAO]"), true));
    for (int g = 1; g <= 3; ++g) {
        // The three sub-total rows fall at 5.5, 10 and 14.5, leaving room for the TOTAIS row at
        // 20.
        const double y = 1 + g * 4.5;
        f.Add(Texto(0, y, 60, QStringLiteral("[%1]").arg(Sub(g, "ROTULO"))));
        Valores(
            f, y, [g](int i) { return QStringLiteral("[%1]").arg(Sub(g, kValores[i])); }, false);
    }
    f.Add(Legenda(0, 20, 22, QStringLiteral("TOTAIS")));
    Valores(
        f, 20, [](int i) { return QStringLiteral("[T_%1]").arg(QString::fromLatin1(kValores[i])); },
        true);
    b.groups.push_back(tipo);
    b.detail.height = 4.5;
    b.detail.Add(Texto(0, 0, 22, QStringLiteral("[CFOP]")));
    Valores(
        b.detail, 0,
        [](int i) { return QStringLiteral("[%1]").arg(QString::fromLatin1(kValores[i])); }, false);
    r.masters.push_back(b);
    return r;
}

framework::TRelatorioPtr TdmRelApuracaoICMS::Carregar(const TDadosApuracaoICMS& Dados,
                                                      const TPeriodoApuracaoICMS& Filtro) const {
    auto r = framework::NovoRelatorio(RelApuracaoICMS(),
                                      QString::fromUtf8("Período de %1 a %2")
                                          .arg(Filtro.Inicio.toString(QStringLiteral("dd/MM/yyyy")),
                                               Filtro.Fim.toString(QStringLiteral("dd/MM/yyyy"))),
                                      QStringLiteral("ApuracaoICMS"));
    r->Dados.Add(framework::DatasetEmpresa(Dados.RazaoSocial, Dados.Endereco, Dados.Numero,
                                           Dados.Complemento));
    // The order has to match the values appended to linha below: 9 columns of the item, then 6 for
    // each of the 3 sub-totals, 27 in all.
    QStringList campos{"TIPO",       "TIPO_DESCRICAO",  "CFOP_TIPO",  "CFOP",     "VL_CONTABIL",
                       "VL_ICMS_BC", "VL_ICMS_IMPOSTO", "VL_ISENTAS", "VL_OUTRAS"};
    for (int g = 1; g <= 3; ++g) {
        campos << Sub(g, "ROTULO");
        for (const char* v : kValores)
            campos << Sub(g, v);
    }
    QHash<QString, QVector<TSubtotalICMS>> subtotais;
    // Worked out once per kind, not once per row.
    for (const QString& t : {QStringLiteral("E"), QStringLiteral("S")})
        subtotais.insert(t, SubtotaisICMS(Dados.Itens, t));
    auto d = std::make_shared<platform::report::ReportDataset>(kDados, campos);
    // Rows keep the order of Dados.Itens; nothing here sorts them by kind for the grouping.
    for (const TItemApuracaoICMS& i : Dados.Itens) {
        QVariantList linha{i.Tipo,     i.Descricao, i.GrupoCFOP, i.CFOP,  i.Contabil,
                           i.BaseICMS, i.Imposto,   i.Isentas,   i.Outras};
        // A kind other than E or S falls back to the sub-totals of an empty list. SubtotaisICMS
        // has to return three entries, in either case, for the row to fill its 27 columns.
        for (const TSubtotalICMS& s : subtotais.value(i.Tipo, SubtotaisICMS({}, i.Tipo)))
            linha << s.Rotulo << s.Contabil << s.BaseICMS << s.Imposto << s.Isentas << s.Outras;
        d->AppendRow(linha);
    }
    r->Dados.Add(d);
    return r;
}

}  // namespace analytics
