/*
 * Builds three printable cash reports and the filter tabs that request them. A tab's
 * CriarRelatorio turns its filters into a query, which fills a data structure; Carregar then pairs
 * a layout with datasets made from that structure. Layout and data meet only by name, so a
 * bracketed field, dataset name or link field in a layout must match what Carregar creates, and
 * the values of a row must follow the order of its column list. Tabs start with a database query
 * object, and DefinirConsulta swaps it before a report is generated.
 */
#include "finance/reports/ui/frm_rel_caixa.h"

#include "finance/reports/ui/leiaute_relatorios.h"
#include "finance/reports/ui/passos_relatorio.h"
#include "framework/session/store/usuario.h"
#include "platform/report/report_dataset.h"
#include "platform/ui/editor_data.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <map>

namespace finance {

using namespace leiaute;
using platform::base::Currency;
using platform::report::DataBand;
using platform::report::ReportDataset;

namespace {

// The position carries the meaning: index 0 is month 1. The accounting tab subtracts 1 to select
// the current month and adds 1 to read the choice back, and the selected text is also printed in
// the title.
const QStringList kMeses{
    QStringLiteral("Janeiro"), QString::fromUtf8("Fevereiro"), QString::fromUtf8("Março"),
    QStringLiteral("Abril"),   QStringLiteral("Maio"),         QStringLiteral("Junho"),
    QStringLiteral("Julho"),   QStringLiteral("Agosto"),       QStringLiteral("Setembro"),
    QStringLiteral("Outubro"), QStringLiteral("Novembro"),     QStringLiteral("Dezembro")};

// Both data structures are passed here as a TEmpresaRelatorio, so the two Carregar methods share
// one way of making the company dataset.
std::shared_ptr<ReportDataset> Empresa(const TEmpresaRelatorio& d) {
    auto empresa = DadosEmpresa(d.RazaoSocial, d.Endereco, d.Numero, d.Complemento);
    return empresa;
}

// The company heading with this report's own title line.
void CabecalhoCaixa(ReportDefinition& r, const QString& Titulo) {
    Cabecalho(r, 190, {});
    // Relies on Cabecalho leaving the title line as the last element of the title band. Only its
    // text and style are replaced, so its position stays as Cabecalho set it.
    r.title.elements.back().text = Titulo;
    r.title.elements.back().style = Estilo(10, true);
}

// Keeps the amount typed as Currency inside the QVariant, so that sums work on the value and the
// currency format is applied only by the layout.
QVariant Dinheiro(Currency v) {
    return QVariant::fromValue(v);
}

platform::report::DataBand ComLinhas(const QString& Dataset, const QVector<TColuna>& Colunas) {
    return Linhas(Dataset, Colunas, 190, 8);
}

}  // namespace

// ---- Movement report ----

ReportDefinition TdmRelatoriosCaixa::Caixa() {
    ReportDefinition r;
    r.name = QStringLiteral("relCaixa");
    CabecalhoCaixa(r, QString::fromUtf8("Relatório de Caixa [Titulo]"));
    // Each column starts where the previous one ends: 0+105=105, 105+18=123, 123+22=145,
    // 145+22=167 and 167+23=190, the full width. Widening one column means moving those after it
    // and taking the space from another.
    static const QVector<TColuna> colunas{
        {0, 105, QString::fromUtf8("Histórico"), "[CXA_HISTORICO]", {}},
        {105, 18, QStringLiteral("Or."), "[CXA_ORIGEM]", {}},
        {123, 22, QString::fromUtf8("Emissão"), "[CXA_DTEMISSAO]", "dd/mm/yyyy"},
        {145, 22, QStringLiteral("Vencim."), "[CXA_DTVENCIMENTO]", "dd/mm/yyyy"},
        {167, 23, QStringLiteral("Valor R$"), "[CXA_VALOR]", kMoeda, true}};
    DataBand d = ComLinhas(QStringLiteral("DBCaixa"), colunas);
    // One group per nature, with the description as heading and a subtotal below. Carregar does no
    // sorting by nature; it passes the movements on in the order they arrive.
    platform::report::Group g;
    g.field = QStringLiteral("CXA_NATDESCRICAO");
    g.repeatHeader = true;
    g.header.height = 6;
    g.header.Add(
        Element::Text(0, 0.5, 190, 5, QStringLiteral("[CXA_NATDESCRICAO]"), Estilo(9, true)));
    // The sum belongs to the group, so it covers one nature at a time: credits of 100 and 20.50
    // give 120.50, while a nature with a single debit of 40 gives -40. The footer prints it under
    // this same name.
    g.aggregates.push_back(
        {QStringLiteral("TotalNatureza"), AggregateKind::Sum, QStringLiteral("CXA_VALOR"), {}});
    g.footer.height = 8;
    g.footer.Add(Element::Line(120, 0.5, 190, 0.5, 0.2));
    g.footer.Add(
        Element::Text(120, 1.5, 45, 5, QStringLiteral("Valor Total R$ :"), Estilo(8, true)));
    g.footer.Add(Element::Text(165, 1.5, 25, 5, QStringLiteral("[TotalNatureza]"), Estilo(8, true))
                     .Format(kMoeda)
                     .Align(HAlign::Right));
    // The group is moved into the band and the band into the report, so both must be complete by
    // now; later changes to g or d would not reach the report.
    d.groups.push_back(std::move(g));
    r.masters.push_back(std::move(d));
    // Declared on the report and not inside a band, so it names the dataset to sum. Debits arrive
    // negative, which makes it a net figure: 120.50 and -40 give 80.50.
    r.aggregates.push_back({QStringLiteral("TotalGeral"), AggregateKind::Sum,
                            QStringLiteral("CXA_VALOR"), QStringLiteral("DBCaixa")});
    r.summary.height = 9;
    r.summary.Add(Element::Line(0, 1, 190, 1, 0.4));
    r.summary.Add(
        Element::Text(120, 2.5, 45, 5, QStringLiteral("Valor Total R$ :"), Estilo(9, true)));
    r.summary.Add(Element::Text(160, 2.5, 30, 5, QStringLiteral("[TotalGeral]"), Estilo(9, true))
                      .Format(kMoeda)
                      .Align(HAlign::Right));
    Rodape(r, 190);
    return r;
}

// ---- Accounting cash book ----

ReportDefinition TdmRelatoriosCaixa::CaixaContabil() {
    // Unlike the movement report, this layout has no aggregates. Its balances and totals are
    // columns that Carregar has already worked out.
    ReportDefinition r;
    r.name = QStringLiteral("relCaixaContabil");
    CabecalhoCaixa(r, QStringLiteral("Movimento de Caixa referente ao [Titulo]"));
    DataBand d;
    d.dataset = QStringLiteral("DBCaixa");
    // One group per issue date. The header and footer fields are columns repeated with the same
    // value on each row of the day, so it does not matter from which of those rows a band reads
    // them.
    platform::report::Group g;
    g.field = QStringLiteral("CXA_DTEMISSAO");
    g.header.height = 12;
    // Makes one column heading. The amount columns start at 112, 138 and 164, each 26 wide and
    // ending at 190; the footer and detail loops below repeat these positions, so a change has to
    // be made in all three places.
    const auto titulo = [](double x, double w, const char* texto, bool direita) {
        Element e = Element::Text(x, 0.5, w, 5, QString::fromUtf8(texto), Estilo(8, true));
        if (direita)
            e.Align(HAlign::Right);
        return e;
    };
    g.header.Add(titulo(0, 12, "Dia", false));
    g.header.Add(titulo(12, 100, "Histórico", false));
    g.header.Add(titulo(112, 26, "Entradas", true));
    g.header.Add(titulo(138, 26, "Saídas", true));
    g.header.Add(titulo(164, 26, "Saldo", true));
    g.header.Add(Element::Line(0, 5.5, 190, 5.5, 0.2));
    g.header.Add(
        Element::Text(12, 6.5, 100, 5, QStringLiteral("Saldo Anterior: "), Estilo(8, true)));
    // The day's opening balance stands in the balance column, above the running balances that
    // start from it.
    g.header.Add(
        Element::Text(164, 6.5, 26, 5, QStringLiteral("[SALDOANTERIOR_DIA]"), Estilo(8, true))
            .Format(kMoeda)
            .Align(HAlign::Right));
    g.footer.height = 8;
    g.footer.Add(Element::Line(0, 0.5, 190, 0.5, 0.2));
    g.footer.Add(Element::Text(12, 1.5, 100, 5, QStringLiteral("TOTAL DO DIA :"), Estilo(8, true)));
    // Total in, total out and closing balance, under the columns they belong to. The names must
    // match the columns that Carregar appends.
    for (const auto& [x, campo] :
         {std::pair{112.0, "[TOTALENTRADA_DIA]"}, std::pair{138.0, "[TOTALSAIDA_DIA]"},
          std::pair{164.0, "[SALDO_DIA]"}})
        g.footer.Add(Element::Text(x, 1.5, 26, 5, QString::fromLatin1(campo), Estilo(8, true))
                         .Format(kMoeda)
                         .Align(HAlign::Right));
    d.groups.push_back(std::move(g));
    d.detail.height = 5;
    // The grey background fills the whole row. It is added before the texts, which cover the same
    // area, so that they are painted over it.
    Element sombra = Element::Rect(0, 0, 190, 5, 0, QColor(230, 230, 230));
    // Decided for each row from its own LINHA_IMPAR value, which gives alternate shading without
    // the layout counting rows.
    sombra.printWhen = [](const platform::report::BandContext& c) {
        return c.Field(QStringLiteral("LINHA_IMPAR")).toBool();
    };
    d.detail.Add(std::move(sombra));
    d.detail.Add(Element::Text(0, 0, 12, 5, QStringLiteral("[DIA]"), Estilo(8)));
    d.detail.Add(Element::Text(12, 0, 100, 5, QStringLiteral("[CXA_HISTORICO]"), Estilo(8)));
    for (const auto& [x, campo] :
         {std::pair{112.0, "[ENTRADA]"}, std::pair{138.0, "[SAIDA]"}, std::pair{164.0, "[SALDO]"}})
        d.detail.Add(Element::Text(x, 0, 26, 5, QString::fromLatin1(campo), Estilo(8))
                         .Format(kMoeda)
                         .Align(HAlign::Right));
    r.masters.push_back(std::move(d));
    Rodape(r, 190);
    return r;
}

// Adds the company and the opening balance for both models, then picks layout and rows together,
// because the accounting layout needs columns that the movement rows do not have. A Modelo other
// than relCaixa takes the accounting branch.
framework::TRelatorioPtr TdmRelatoriosCaixa::Carregar(const TDadosRelatorioCaixa& Dados,
                                                      TModelo Modelo, const QString& Titulo,
                                                      const QString& Nome) const {
    auto r = std::make_shared<framework::TRelatorio>();
    r->Dados.Add(Empresa(Dados));
    // A dataset of one row with the balance before the period. The accounting branch starts its
    // running balance from the same value.
    auto saldo = std::make_shared<ReportDataset>(QStringLiteral("DBSaldoAnterior"),
                                                 QStringList{"CXA_VLRSALDOANT"});
    saldo->AppendRow({Dinheiro(Dados.SaldoAnterior)});
    r->Dados.Add(saldo);
    // The order here is the order of the first six values in both AppendRow calls below. A new or
    // moved column has to change in the list and in the rows alike.
    QStringList campos{"CXA_NATDESCRICAO", "CXA_DTEMISSAO", "CXA_DTVENCIMENTO",
                       "CXA_ORIGEM",       "CXA_VALOR",     "CXA_HISTORICO"};
    if (Modelo == TModelo::relCaixa) {
        r->Definicao = Caixa();
        auto caixa = std::make_shared<ReportDataset>(QStringLiteral("DBCaixa"), campos);
        for (const TMovimentoRelatorioCaixa& m : Dados.Movimentos)
            caixa->AppendRow({m.Natureza, DataOuNulo(m.Emissao.date()), m.Vencimento, m.Origem,
                              Dinheiro(m.Valor), m.Historico});
        r->Dados.Add(caixa);
    } else {
        r->Definicao = CaixaContabil();
        // The running balance and the day's figures are worked out here, row by row in date
        // order, so that the layout only prints them.
        campos << "DIA"
               << "ENTRADA"
               << "SAIDA"
               << "SALDO"
               << "SALDOANTERIOR_DIA"
               << "TOTALENTRADA_DIA"
               << "TOTALSAIDA_DIA"
               << "SALDO_DIA"
               << "LINHA_IMPAR";
        auto caixa = std::make_shared<ReportDataset>(QStringLiteral("DBCaixa"), campos);
        // Carried from day to day and never reset, so each day opens with the balance the previous
        // one closed with.
        Currency saldoAtual = Dados.SaldoAnterior;
        const QVector<TMovimentoRelatorioCaixa>& m = Dados.Movimentos;
        int linha = 0;
        // One pass handles one day. There is no increment here because the inner loop below moves
        // i up to fimDia; the scan accepts at least row i itself, so each pass advances. Movements
        // must arrive in date order, or a date that reappears later would form a second day with
        // its own totals. With no movements the dataset stays empty.
        for (qsizetype i = 0; i < m.size();) {
            qsizetype fimDia = i;
            Currency entradas, saidas;
            // Reads ahead to the end of the day before any row is written, since even the first
            // row must already carry the day's totals.
            while (fimDia < m.size() && m[fimDia].Emissao.date() == m[i].Emissao.date()) {
                const Currency v = m[fimDia].Valor;
                // Outgoing amounts are negative and are subtracted, so saidas grows as a positive
                // total: 0 - (-50) = 50. A zero amount counts on neither side.
                if (v > Currency())
                    entradas = entradas + v;
                else if (v < Currency())
                    saidas = saidas - v;
                ++fimDia;
            }
            // Taken before the rows below change saldoAtual. With an opening 100, 30 in and 50
            // out, fim is 100 + 30 - 50 = 80, the same value saldoAtual reaches after the day's
            // last row.
            const Currency anterior = saldoAtual;
            const Currency fim = anterior + entradas - saidas;
            for (; i < fimDia; ++i) {
                const Currency v = m[i].Valor;
                saldoAtual = saldoAtual + v;
                // Continuing that day, the rows carry balances of 130 and 80. SAIDA keeps the sign
                // (-50) while TOTALSAIDA_DIA is positive (50), and the column of the other
                // direction gets a null value. The day is padded to two digits, so 1 becomes "01".
                // The count in linha runs on across days: if the first day has two rows, the
                // second day starts with row 3, which is odd and shaded.
                caixa->AppendRow(
                    {m[i].Natureza, DataOuNulo(m[i].Emissao.date()), m[i].Vencimento, m[i].Origem,
                     Dinheiro(v), m[i].Historico,
                     QStringLiteral("%1").arg(m[i].Emissao.date().day(), 2, 10, QLatin1Char('0')),
                     v > Currency() ? Dinheiro(v) : QVariant(),
                     v < Currency() ? Dinheiro(v) : QVariant(), Dinheiro(saldoAtual),
                     Dinheiro(anterior), Dinheiro(entradas), Dinheiro(saidas), Dinheiro(fim),
                     (++linha % 2) == 1});
            }
        }
        r->Dados.Add(caixa);
    }
    // Comes after Definicao has been assigned, because that assignment would replace anything set
    // in the definition earlier. Titulo is the text that the layouts show at [Titulo].
    NomearRelatorio(*r, Titulo, Nome);
    return r;
}

// ---- Till check ----

ReportDefinition TdmRelatoriosCaixaPDV::CaixaPDV() {
    ReportDefinition r;
    r.name = QStringLiteral("relCaixaPDV");
    CabecalhoCaixa(r, QStringLiteral("[Titulo]"));
    // One master row per terminal: its heading, its movements, then its summary.
    DataBand terminal;
    // The master dataset must hold a terminal once only; a repeated row would repeat the heading
    // with everything below it.
    terminal.dataset = QStringLiteral("DBCaixaPDVTerminais");
    terminal.detail.height = 13;
    terminal.detail.Add(
        Element::Text(0, 1, 100, 5, QStringLiteral("PDV N.: [calcECF]"), Estilo(10, true)));
    terminal.detail.Add(
        Element::Text(0, 7, 110, 5, QString::fromUtf8("Descrição"), Estilo(8, true)));
    terminal.detail.Add(
        Element::Text(110, 7, 50, 5, QStringLiteral("Finalizadora"), Estilo(8, true)));
    terminal.detail.Add(Element::Text(160, 7, 30, 5, QStringLiteral("Valor R$"), Estilo(8, true))
                            .Align(HAlign::Right));
    terminal.detail.Add(Element::Line(0, 12.5, 190, 12.5, 0.2));
    // Linked to the terminal by the number in CXP_ECF, so under each heading only that terminal's
    // movements print. Both datasets need this column.
    DataBand movimentos;
    movimentos.dataset = QStringLiteral("DBCaixaPDV");
    movimentos.masterField = QStringLiteral("CXP_ECF");
    movimentos.detailField = QStringLiteral("CXP_ECF");
    movimentos.detail.height = 5;
    movimentos.detail.Add(
        Element::Text(0, 0, 110, 5, QStringLiteral("[CXP_OBSERVACAO]"), Estilo(8)));
    movimentos.detail.Add(
        Element::Text(110, 0, 50, 5, QStringLiteral("[FIN_DESCRICAO]"), Estilo(8)));
    movimentos.detail.Add(Element::Text(160, 0, 30, 5, QStringLiteral("[CXP_VALOR]"), Estilo(8))
                              .Format(kMoeda)
                              .Align(HAlign::Right));
    // Second detail of the same terminal, linked in the same way but fed by rows that are already
    // summed by payment method.
    DataBand resumo;
    resumo.dataset = QStringLiteral("DBCaixaPDVResumo");
    resumo.masterField = QStringLiteral("CXP_ECF");
    resumo.detailField = QStringLiteral("CXP_ECF");
    resumo.header.height = 8;
    resumo.header.Add(Element::Line(0, 1, 190, 1, 0.2));
    // The padded number exists only in the terminal dataset, so the field is qualified with that
    // dataset's name; the summary's own rows have no calcECF.
    resumo.header.Add(Element::Text(60, 2, 100, 5,
                                    QStringLiteral("RESUMO PDV N. [DBCaixaPDVTerminais.calcECF]"),
                                    Estilo(9, true)));
    resumo.detail.height = 5;
    resumo.detail.Add(Element::Text(60, 0, 70, 5, QStringLiteral("[CXP_FINALIZADORA]"), Estilo(8)));
    resumo.detail.Add(Element::Text(130, 0, 30, 5, QStringLiteral("[CXP_VALOR]"), Estilo(8))
                          .Format(kMoeda)
                          .Align(HAlign::Right));
    // Restarts for each terminal, as it sums only the summary rows linked to it: 130 in cash and
    // 45 by card give 175 for the first, and nothing of that reaches the next.
    resumo.aggregates.push_back(
        {QStringLiteral("TotalResumo"), AggregateKind::Sum, QStringLiteral("CXP_VALOR"), {}});
    resumo.footer.height = 10;
    resumo.footer.Add(Element::Line(60, 0.5, 160, 0.5, 0.2));
    resumo.footer.Add(Element::Text(60, 1.5, 40, 5, QStringLiteral("Total :"), Estilo(8, true)));
    resumo.footer.Add(
        Element::Text(130, 1.5, 30, 5, QStringLiteral("[TotalResumo]"), Estilo(8, true))
            .Format(kMoeda)
            .Align(HAlign::Right));
    // The order of the details is the print order: movements first, summary below them. The
    // terminal band is moved into the report only after both have been attached.
    terminal.details.push_back(std::move(movimentos));
    terminal.details.push_back(std::move(resumo));
    r.masters.push_back(std::move(terminal));
    Rodape(r, 190);
    return r;
}

// Derives the list of terminals from the movements, then passes movements and summary on as they
// come, leaving it to the layout's links to bring them together.
framework::TRelatorioPtr TdmRelatoriosCaixaPDV::Carregar(const TDadosRelatorioCaixaPDV& Dados,
                                                         const QDateTime& DataReferencia) const {
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = CaixaPDV();
    r->Dados.Add(Empresa(Dados));
    auto terminais = std::make_shared<ReportDataset>(QStringLiteral("DBCaixaPDVTerminais"),
                                                     QStringList{"CXP_ECF", "calcECF"});
    auto movimentos = std::make_shared<ReportDataset>(
        QStringLiteral("DBCaixaPDV"),
        QStringList{"CXP_ECF", "FIN_DESCRICAO", "CXP_VALOR", "CXP_OBSERVACAO"});
    // Only remembers which terminals already have a row. Looking up a new number inserts false, so
    // the first movement of a terminal adds it and later ones do not: movements of 1, 1, 1, 2 give
    // two rows. Terminals keep the order of their first movement, not the order of the map.
    std::map<int, bool> vistos;
    for (const TMovimentoCaixaPDV& m : Dados.Movimentos) {
        if (!vistos[m.Caixa]) {
            vistos[m.Caixa] = true;
            // CXP_ECF stays the plain number that the links compare, and calcECF is the printed
            // form with at least three digits: 1 becomes "001".
            terminais->AppendRow(
                {m.Caixa, QStringLiteral("%1").arg(m.Caixa, 3, 10, QLatin1Char('0'))});
        }
        movimentos->AppendRow({m.Caixa, m.Finalizadora, Dinheiro(m.Valor), m.Observacao});
    }
    auto resumo =
        std::make_shared<ReportDataset>(QStringLiteral("DBCaixaPDVResumo"),
                                        QStringList{"CXP_ECF", "CXP_FINALIZADORA", "CXP_VALOR"});
    // These rows add no terminals, so a summary needs at least one movement of the same terminal
    // to have a heading to print under.
    for (const TResumoCaixaPDV& s : Dados.Resumo)
        resumo->AppendRow({s.Caixa, s.Finalizadora, Dinheiro(s.Valor)});
    r->Dados.Add(terminais);
    r->Dados.Add(movimentos);
    r->Dados.Add(resumo);
    // In Qt's date format the month is MM, as mm means minutes; the lower-case form in the column
    // layouts goes to the report's own formatter.
    NomearRelatorio(*r,
                    QStringLiteral("Relatório de Conferência de Caixa do PDV - Data: ") +
                        DataReferencia.date().toString(QStringLiteral("dd/MM/yyyy")),
                    QStringLiteral("RelCaixaPDV"));
    return r;
}

// ---- Tabs ----

namespace {

// The parent owns the editor, so callers keep a plain pointer and never delete it.
platform::ui::TEditorData* DataHoje(QWidget* pai, const char* nome) {
    auto* e = new platform::ui::TEditorData(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->DefinirData(QDate::currentDate());
    return e;
}

// Puts the label directly above its editor, so the order of the calls is the order on the screen.
// The buddy link ties the label to the field.
void Rotulo(QVBoxLayout* l, QWidget* pai, const QString& texto, QWidget* editor) {
    auto* r = new QLabel(texto, pai);
    r->setBuddy(editor);
    l->addWidget(r);
    l->addWidget(editor);
}

// An empty editor gives a null QDateTime instead of a made-up date, and the query functions refuse
// that with their own message. Otherwise the value is midnight at the start of the day.
QDateTime Dia(const platform::ui::TEditorData* e) {
    return e->Vazio() ? QDateTime() : QDateTime(e->Data(), QTime(0, 0));
}

}  // namespace

// Both dates start as today, so an untouched tab asks for the current day without the forecast.
TfrmRelCaixa::TfrmRelCaixa(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_shared<TConsultaRelatorioCaixaFireDAC>()) {
    setObjectName(QStringLiteral("frmRelCaixa"));
    setWindowTitle(QStringLiteral("Caixa"));
    auto* l = new QVBoxLayout(CamposFiltros);
    edDataIni = DataHoje(CamposFiltros, "edDataIni");
    edDataFim = DataHoje(CamposFiltros, "edDataFim");
    Rotulo(l, CamposFiltros, QStringLiteral("Data inicial"), edDataIni);
    Rotulo(l, CamposFiltros, QStringLiteral("Data final"), edDataFim);
    ckPrevisao = new QCheckBox(QString::fromUtf8("Previsão"), CamposFiltros);
    ckPrevisao->setObjectName(QStringLiteral("ckPrevisao"));
    l->addWidget(ckPrevisao);
    l->addStretch(1);
    AjustarLarguraFiltros(CamposFiltros);
}

// CriarRelatorio dereferences this pointer without a check, so it must not be null.
void TfrmRelCaixa::DefinirConsulta(std::shared_ptr<IConsultaRelatorioCaixa> Consulta) {
    FConsulta = std::move(Consulta);
}

// Reads the filters anew on each call, so the same tab can generate again after a change. A
// refused filter or an empty result leaves the query as an exception, and no report is built.
framework::TRelatorioPtr TfrmRelCaixa::CriarRelatorio() {
    TFiltroRelatorioCaixa f;
    f.Periodo.Inicio = Dia(edDataIni);
    f.Periodo.Fim = Dia(edDataFim);
    f.IncluirPrevisao = ckPrevisao->isChecked();
    TDadosRelatorioCaixa d;
    ConsultarRelatorioCaixa(*FConsulta, f, d);
    const QString titulo = QStringLiteral("Período de \"%1\" a \"%2\"")
                               .arg(TextoData(edDataIni->Data()), TextoData(edDataFim->Data()));
    return FRelatorio.Carregar(d, TdmRelatoriosCaixa::TModelo::relCaixa, titulo,
                               QStringLiteral("RelCaixa"));
}

TfrmRelCaixaContabil::TfrmRelCaixaContabil(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_shared<TConsultaRelatorioCaixaFireDAC>()) {
    setObjectName(QStringLiteral("frmRelCaixaContabil"));
    setWindowTitle(QString::fromUtf8("Caixa Contábil"));
    auto* l = new QVBoxLayout(CamposFiltros);
    const QDate hoje = QDate::currentDate();
    cbxMes = new QComboBox(CamposFiltros);
    cbxMes->setObjectName(QStringLiteral("cbxMes"));
    cbxMes->addItems(kMeses);
    // The months must already be in the box: on an empty one this index would not be accepted.
    // March, month 3, is index 2.
    cbxMes->setCurrentIndex(hoje.month() - 1);
    edtAno = new QSpinBox(CamposFiltros);
    edtAno->setObjectName(QStringLiteral("edtAno"));
    // The range has to come before the value, because a spin box stops at 99 by default and would
    // cut the current year down to that.
    edtAno->setRange(0, 9999);
    edtAno->setValue(hoje.year());
    Rotulo(l, CamposFiltros, QString::fromUtf8("Mês"), cbxMes);
    Rotulo(l, CamposFiltros, QStringLiteral("Ano"), edtAno);
    l->addStretch(1);
    AjustarLarguraFiltros(CamposFiltros);
}

void TfrmRelCaixaContabil::DefinirConsulta(std::shared_ptr<IConsultaRelatorioCaixa> Consulta) {
    FConsulta = std::move(Consulta);
}

framework::TRelatorioPtr TfrmRelCaixaContabil::CriarRelatorio() {
    // With nothing selected the index is -1 and the month becomes 0, which the query refuses as an
    // invalid month.
    const int mes = cbxMes->currentIndex() + 1;
    const int ano = edtAno->value();
    TDadosRelatorioCaixa d;
    ConsultarRelatorioCaixaContabil(*FConsulta, ano, mes, d);
    // Completes the layout's own wording, for example "Movimento de Caixa referente ao Mês de
    // Março de 2026".
    const QString titulo = QStringLiteral("Mês de %1 de %2").arg(cbxMes->currentText()).arg(ano);
    return FRelatorio.Carregar(d, TdmRelatoriosCaixa::TModelo::relCaixaContabil, titulo,
                               QStringLiteral("RelCaixaContabil"));
}

// The date editor starts enabled, and that state later tells the two kinds of tab apart: enabled
// when opened from the menu, disabled when opened from the till window.
TfrmRelCaixaPDV::TfrmRelCaixaPDV(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_shared<TConsultaRelatorioCaixaPDVFireDAC>()) {
    setObjectName(QStringLiteral("frmRelCaixaPDV"));
    setWindowTitle(QString::fromUtf8("Conferência de Caixa do PDV"));
    auto* l = new QVBoxLayout(CamposFiltros);
    edDataReferencia = DataHoje(CamposFiltros, "edDataReferencia");
    Rotulo(l, CamposFiltros, QString::fromUtf8("Data de referência"), edDataReferencia);
    l->addStretch(1);
    AjustarLarguraFiltros(CamposFiltros);
}

void TfrmRelCaixaPDV::DefinirConsulta(std::shared_ptr<IConsultaRelatorioCaixaPDV> Consulta) {
    FConsulta = std::move(Consulta);
}

// The last argument decides whether an open tab may be reused. A tab with a fixed date is turned
// down, so the menu never lands on one the user cannot change; another kind of window fails the
// cast and is turned down too.
TfrmRelCaixaPDV* TfrmRelCaixaPDV::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelCaixaPDV>(
        AOwner, framework::UsuarioSessao(), kMenuRelCaixaPDV, {}, [](QWidget* aberta) {
            auto* aba = qobject_cast<TfrmRelCaixaPDV*>(aberta);
            return aba && aba->edDataReferencia->isEnabled();
        });
}

// Uses the till window's menu key, not the report's own. The first function sets and locks the
// date of a new tab; the second accepts an open tab only if it is locked on this same day, so each
// day has its own tab and menu tabs stay untouched.
TfrmRelCaixaPDV* TfrmRelCaixaPDV::AbrirDoCaixa(QWidget* AOwner, const QDate& Dia) {
    return framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelCaixaPDV>(
        AOwner, framework::UsuarioSessao(), kMenuCaixaPDV,
        [Dia](TfrmRelCaixaPDV& aba) {
            aba.edDataReferencia->DefinirData(Dia);
            aba.edDataReferencia->setEnabled(false);
        },
        [Dia](QWidget* aberta) {
            auto* aba = qobject_cast<TfrmRelCaixaPDV*>(aberta);
            return aba && !aba->edDataReferencia->isEnabled() &&
                   aba->edDataReferencia->Data() == Dia;
        });
}

// The same value goes to the query and to the title, so the printed date is the one that was
// searched.
framework::TRelatorioPtr TfrmRelCaixaPDV::CriarRelatorio() {
    TDadosRelatorioCaixaPDV d;
    const QDateTime dia = Dia(edDataReferencia);
    ConsultarRelatorioCaixaPDV(*FConsulta, d, dia);
    return FRelatorio.Carregar(d, dia);
}

}  // namespace finance
