/*
 * Prints receivable titles as a list in three layouts, as totals per day and as a list of
 * reversals, and holds the two filter tabs that ask for them. In the main tab the format decides
 * the route: "Totais por dia" has its own query, dataset and report class, while the other formats
 * share one filter structure. Montar fills the same datasets for the lists and the reversals, so
 * their layouts use common field names. Format and state also control which filters are enabled,
 * and CriarRelatorio leaves disabled ones out. An empty result raises an error instead of giving a
 * blank report.
 */
#include "finance/reports/ui/frm_relacao_titulos_receber.h"

#include "finance/reports/ui/leiaute_listas.h"
#include "finance/reports/ui/leiaute_relatorios.h"
#include "finance/reports/ui/passos_relatorio.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/write_transaction.h"
#include "platform/report/report_dataset.h"
#include "platform/ui/editor_data.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

using namespace leiaute;
using platform::report::ReportDataset;

namespace {

// These names link the layouts to the datasets made in Montar. Both sides use the constants, so a
// name can be changed here without the two drifting apart.
const QString kTitulos = QStringLiteral("DBCReceber");
const QString kFones = QStringLiteral("DBCTelefoneCReber");

// The phones under their title: captions, then one row per phone.
platform::report::DataBand Telefones(double x, bool Legendas) {
    platform::report::DataBand f;
    f.dataset = kFones;
    // Ties the phones to the title being printed through the title's code, which Montar writes as
    // the first field of both datasets. Without this link the phones could not be matched to their
    // titles.
    f.masterField = QStringLiteral("REC_IDRECEBER");
    f.detailField = QStringLiteral("REC_IDRECEBER");
    // With captions the type and the number stand in two columns, the second starting 42 after the
    // first and so leaving a gap of 2 beside a text 40 wide. Without captions there is no header,
    // and one line holds both values after the word "Telefone:".
    if (Legendas) {
        f.header.height = 4.5;
        f.header.Add(Element::Text(x, 0, 40, 4, QStringLiteral("Tipo Telefone"), Estilo(7, true)));
        f.header.Add(Element::Text(x + 42, 0, 40, 4, QStringLiteral("Telefone"), Estilo(7, true)));
        f.detail.height = 4;
        f.detail.Add(Element::Text(x, 0, 40, 4, QStringLiteral("[CLIF_TIPO]"), Estilo(7)));
        f.detail.Add(Element::Text(x + 42, 0, 40, 4, QStringLiteral("[CLIF_FONE]"), Estilo(7)));
    } else {
        f.detail.height = 4;
        f.detail.Add(Element::Text(x, 0, 120, 4,
                                   QStringLiteral("Telefone: [CLIF_TIPO] [CLIF_FONE]"), Estilo(7)));
    }
    return f;
}

// Serves both the analytic list and the reversals, which differ in some captions and in the last
// column. A column's start plus its width must not pass the start of the next: "Tipo Documento"
// runs from 98 to 119, where "N.Documento" begins.
QVector<TColuna> ColunasAnaliticas(bool Estornos) {
    QVector<TColuna> c{
        {0, 12, QString::fromUtf8("Código"), "[REC_IDRECEBER]", "000000"},
        {12, 42, QStringLiteral("Cliente"), "[calcCliente]", {}},
        {54, 13, QString::fromUtf8("Emissão"), "[REC_DTEMISSAO]", "dd/mm/yy"},
        {67, 17, QStringLiteral("Valor R$"), "[REC_VALOR]", kMoeda, true},
        {85, 13, QStringLiteral("Vencim."), "[REC_DTVENCIMENTO]", "dd/mm/yy"},
        {98,
         21,
         Estornos ? QStringLiteral("Tipo Docum.") : QStringLiteral("Tipo Documento"),
         "[REC_TIPODOCUMENTO]",
         {}},
        {119,
         18,
         Estornos ? QStringLiteral("N.Docum.") : QStringLiteral("N.Documento"),
         "[REC_NUMDOCUMENTO]",
         {}},
        {137, 11, QStringLiteral("Parcela"), "[calcParcelas]", {}},
        {148, 31, QString::fromUtf8("Histórico do Lançamento"), "[REC_HISTORICO]", {}},
        {179, 13, QStringLiteral("Pagto."), "[REC_DTRECEBIMENTO]", "dd/mm/yy"},
        {192, 16, Estornos ? QStringLiteral("Desconto R$") : QStringLiteral("Descontos R$"),
         "[calc_VlrDescontos]", kMoeda, true},
        {208, 13, QStringLiteral("Juros R$"), "[calc_VlrJuros]", kMoeda, true},
        {221, 16, QStringLiteral("Total R$"), "[calc_VlrTotal]", kMoeda, true},
        {238, 13, QString::fromUtf8("Banco emis."), "[REC_IDBANCOEMISSAO]", {}},
        {251, 12, QString::fromUtf8("Banco pag."), "[REC_IDBANCOPAGTO]", {}}};
    // Both variants end at 263 + 14 = 277, so the last column can be swapped without moving the
    // others. The reversal shows its date there and has no remaining amount, which is why Estornos
    // sums one amount fewer than Analitico.
    if (Estornos)
        c.append({263, 14, QStringLiteral("Estorno."), "[REC_DTESTORNO]", "dd/mm/yy"});
    else
        c.append({263, 14, QStringLiteral("Restante R$"), "[REC_VALOR_RESTANTE]", kMoeda, true});
    return c;
}

}  // namespace

ReportDefinition TdmRelatoriosRelacaoTitulos::Sintetico() {
    static const QVector<TColuna> colunas{
        {0, 18, QString::fromUtf8("Código"), "[REC_IDRECEBER]", "000000"},
        {19, 110, QStringLiteral("Cliente"), "[calcCliente]", {}},
        {130, 20, QString::fromUtf8("Emissão"), "[REC_DTEMISSAO]", "dd/mm/yy"},
        {150, 20, QStringLiteral("Valor R$"), "[REC_VALOR]", kMoeda, true},
        {171, 19, QStringLiteral("Vencim."), "[REC_DTVENCIMENTO]", "dd/mm/yy"}};
    // The phones hang under the title as a detail band, and their start at 19 lines them up with
    // the "Cliente" column.
    return ListaComTotais(
        {QStringLiteral("Sintetico"), {}, false, kTitulos, {QStringLiteral("[REC_VALOR]")}, 100},
        colunas, [](platform::report::DataBand& d) { d.details.push_back(Telefones(19, true)); });
}

ReportDefinition TdmRelatoriosRelacaoTitulos::Analitico() {
    const QVector<TColuna> colunas = ColunasAnaliticas(false);
    // The list serves the subtotals of a nature as well as the report total. An amount added here
    // should also have a column in ColunasAnaliticas(false).
    const QStringList somas{QStringLiteral("[REC_VALOR]"), QStringLiteral("[calc_VlrDescontos]"),
                            QStringLiteral("[calc_VlrJuros]"), QStringLiteral("[calc_VlrTotal]"),
                            QStringLiteral("[REC_VALOR_RESTANTE]")};
    // The callback captures colunas and somas by reference, and both are locals of this method. It
    // therefore has to run before the method returns and must not be kept.
    return ListaComTotais(
        {QStringLiteral("Analitico"), QString::fromUtf8("RELATÓRIO DE CONTAS A RECEBER"), true,
         kTitulos, somas},
        colunas, [&](platform::report::DataBand& d) {
            // The nature group and the phones are independent additions to the same band. Phones
            // use the one-line form here, without captions.
            GrupoNatureza(d, QStringLiteral("REC_NTLDESCRICAO"), colunas, somas, true);
            d.details.push_back(Telefones(13, false));
        });
}

ReportDefinition TdmRelatoriosRelacaoTitulos::PorCliente() {
    // The "Cliente" column prints the document and installment, because the client already heads
    // the group. No phone band is added, so phones in the data do not show in this layout.
    static const QVector<TColuna> colunas{
        {0, 15, QString::fromUtf8("Código"), "[REC_IDRECEBER]", "000000"},
        {16, 82, QStringLiteral("Cliente"), "[calcDocumentoParcela]", {}},
        {99, 20, QString::fromUtf8("Emissão"), "[REC_DTEMISSAO]", "dd/mm/yy"},
        {120, 24, QStringLiteral("Valor R$"), "[REC_VALOR]", kMoeda, true},
        {146, 20, QStringLiteral("Vencim."), "[REC_DTVENCIMENTO]", "dd/mm/yy"},
        {168, 22, QStringLiteral("Pagamento"), "[REC_DTQUITACAO]", "dd/mm/yy"}};
    return ListaComTotais(
        {QStringLiteral("PorCliente"), {}, false, kTitulos, {QStringLiteral("[REC_VALOR]")}, 60},
        colunas, [](platform::report::DataBand& d) {
            GrupoParte(d, QStringLiteral("REC_CLIRAZAOSOCIAL"), QStringLiteral("[calcCliente]"),
                       QStringLiteral("REC_VALOR"));
        });
}

ReportDefinition TdmRelatoriosRelacaoTitulos::Estornos() {
    const QVector<TColuna> colunas = ColunasAnaliticas(true);
    // [REC_VALOR_RESTANTE] is absent because the reversal columns end with the date of the
    // reversal instead.
    const QStringList somas{QStringLiteral("[REC_VALOR]"), QStringLiteral("[calc_VlrDescontos]"),
                            QStringLiteral("[calc_VlrJuros]"), QStringLiteral("[calc_VlrTotal]")};
    return ListaComTotais(
        {QStringLiteral("Estornos"), QString::fromUtf8("RELATÓRIO DE ESTORNOS DO CONTAS A RECEBER"),
         true, kTitulos, somas},
        colunas, [&](platform::report::DataBand& d) {
            GrupoNatureza(d, QStringLiteral("REC_NTLDESCRICAO"), colunas, somas, true);
        });
}

namespace {

// Shared by the lists and the reversals, which differ here only in layout, title and file name.
// The layout is taken by value so that it can be moved into the report. The phone dataset is added
// even when it has no rows.
framework::TRelatorioPtr Montar(ReportDefinition Definicao, const TDadosRelacaoTitulosReceber& d,
                                const QString& Titulo, const QString& Arquivo) {
    auto empresa = DadosEmpresa(d.Empresa, d.Endereco, d.Numero, d.Complemento);
    // Values are matched to these 24 names by position: 3 start the row, ColunasTitulo has to
    // supply the 12 from REC_DTEMISSAO to REC_VALOR, and 9 are added after it. A change in one of
    // these places has to be repeated in the other.
    auto titulos = std::make_shared<ReportDataset>(
        kTitulos, QStringList{"REC_IDRECEBER",      "REC_IDCLIENTE",     "REC_CLIRAZAOSOCIAL",
                              "REC_DTEMISSAO",      "REC_DTVENCIMENTO",  "REC_DTRECEBIMENTO",
                              "REC_DTQUITACAO",     "REC_NTLDESCRICAO",  "REC_HISTORICO",
                              "REC_NUMDOCUMENTO",   "REC_TIPODOCUMENTO", "REC_PARCNUMERO",
                              "REC_IDBANCOEMISSAO", "REC_IDBANCOPAGTO",  "REC_VALOR",
                              "REC_VALOR_RESTANTE", "calc_VlrJuros",     "calc_VlrDescontos",
                              "calc_VlrTotal",      "calcParcelas",      "REC_DTESTORNO",
                              "calcCliente",        "calcTotalNatureza", "calcDocumentoParcela"});
    auto fones = std::make_shared<ReportDataset>(
        kFones, QStringList{"REC_IDRECEBER", "CLIF_TIPO", "CLIF_FONE"});
    for (const TLinhaRelacaoTitulosReceber& l : d.Titulos) {
        QVector<QVariant> linha{l.Codigo, l.Cliente, l.NomeCliente};
        linha += ColunasTitulo(l, l.Recebimento,
                               l.Quitacao.isValid() ? QVariant(l.Quitacao) : QVariant());
        // The remaining amount comes first in this group, directly after REC_VALOR, as in the
        // field list. The client text has a space and no dash between code and name, so client 12
        // starts with "00012 ". A title that was not reversed passes a null date.
        linha +=
            {QVariant::fromValue(l.ValorRestante),
             QVariant::fromValue(l.Juros),
             QVariant::fromValue(l.Desconto),
             QVariant::fromValue(l.ValorTotal),
             TextoParcelas(l.Parcela, l.TotalParcelas),
             l.Estorno.isValid() ? QVariant(l.Estorno.date()) : QVariant(),
             QStringLiteral("%1 %2").arg(l.Cliente, 5, 10, QLatin1Char('0')).arg(l.NomeCliente),
             TextoTotalNatureza(l.Natureza),
             TextoDocumentoParcela(l.Documento, l.Parcela)};
        titulos->AppendRow(linha);
        // Adds one row per phone, repeating the title's code as the key of the detail band. A
        // title without phones adds nothing.
        for (const TTelefoneRelacaoTitulosReceber& f : l.Telefones)
            fones->AppendRow({l.Codigo, f.Tipo, f.Numero});
    }
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = std::move(Definicao);
    r->Dados.Add(empresa).Add(titulos).Add(fones);
    NomearRelatorio(*r, Titulo, Arquivo);
    return r;
}

}  // namespace

framework::TRelatorioPtr TdmRelatoriosRelacaoTitulos::Carregar(
    const TDadosRelacaoTitulosReceber& d, TFormatoRelacaoTitulosReceber Formato,
    const QString& Titulo) const {
    // The list follows the order of the enum and of the first three entries of the Formato combo.
    // The fourth entry has no layout here, so CriarRelatorio has to branch off before it gets this
    // far.
    ReportDefinition definicao =
        LeiauteDoFormato(int(Formato), {&Sintetico, &Analitico, &PorCliente});
    return Montar(std::move(definicao), d, Titulo,
                  QString::fromUtf8("Relação de títulos a receber"));
}

framework::TRelatorioPtr TdmRelatoriosRelacaoTitulos::CarregarEstornos(
    const TDadosRelacaoTitulosReceber& d, const QString& Titulo) const {
    return Montar(Estornos(), d, Titulo, QStringLiteral("Estornos de contas a receber"));
}

ReportDefinition TdmRelatorioTotaisPorDia::Relatorio() {
    static const QVector<TColuna> colunas{
        {0, 50, QStringLiteral("DATA RECEBIMENTO"), "[REC_DTRECEBIMENTO]", "dd/mm/yyyy"},
        {51, 50, QStringLiteral("VALOR TOTAL DO DIA R$"), "[VL_RECEBIDO]", kMoeda, true}};
    // Uses its own dataset name and passes its own label for the total. There are no groups, so
    // the single sum covers the days of the whole period.
    return ListaComTotais({QStringLiteral("Relatorio"),
                           QStringLiteral("CONTAS RECEBIDAS TOTAIS POR DIA"),
                           false,
                           QStringLiteral("DBcontar_DIA"),
                           {QStringLiteral("[VL_RECEBIDO]")},
                           0,
                           QStringLiteral("TOTAL R$: ")},
                          colunas);
}

framework::TRelatorioPtr TdmRelatorioTotaisPorDia::Carregar(const TDadosTotaisRecebidosPorDia& d,
                                                            const QDate& Inicio,
                                                            const QDate& Fim) const {
    auto empresa = DadosEmpresa(d.Empresa, d.Endereco, d.Numero, d.Complemento);
    auto dias = std::make_shared<ReportDataset>(QStringLiteral("DBcontar_DIA"),
                                                QStringList{"REC_DTRECEBIMENTO", "VL_RECEBIDO"});
    // A day without a receipt date is kept, with a null in the date column, so its amount still
    // counts in the total.
    for (const TTotalRecebidoPorDia& t : d.Dias)
        dias->AppendRow({t.TemDataRecebimento ? QVariant(t.DataRecebimento) : QVariant(),
                         QVariant::fromValue(t.Valor)});
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = Relatorio();
    r->Dados.Add(empresa).Add(dias);
    // The two variables are set directly here instead of through NomearRelatorio. The title always
    // states a period, so both dates are expected to be filled in.
    r->Dados.variables.insert(
        QStringLiteral("Titulo"),
        QString::fromUtf8("Quitação de %1 a %2").arg(TextoData(Inicio), TextoData(Fim)));
    r->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                              QStringLiteral("Contas recebidas por dia"));
    return r;
}

// Builds the widgets, connects the signals and loads the options last, since DefinirConexao works
// on the combos and calls both handlers itself.
TfrmRelacaoTitulosReceber::TfrmRelacaoTitulosReceber(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelacaoTitulosReceber"));
    setWindowTitle(QStringLiteral("Contas a Receber"));
    auto* l = new QVBoxLayout(CamposFiltros);
    // CriarRelatorio and AlterarFormato work with the positions in this list, where 2 is "Por
    // Cliente" and 3 is "Totais por dia". The captions of Situacao, TipoData and Ordem are
    // likewise bound to enum values by position, so new entries cannot be slipped in between.
    Formato = Lista(CamposFiltros, "Formato",
                    {QString::fromUtf8("Sintético"), QString::fromUtf8("Analítico"),
                     QStringLiteral("Por Cliente"), QStringLiteral("Totais por dia")});
    Situacao = Lista(CamposFiltros, "Situacao",
                     {QStringLiteral("Todas"), QStringLiteral("Abertas"),
                      QStringLiteral("Liquidadas"), QStringLiteral("Vencidas")});
    TipoData = Lista(CamposFiltros, "TipoData",
                     {QStringLiteral("Cadastro"), QString::fromUtf8("Emissão"),
                      QStringLiteral("Vencimento"), QStringLiteral("Recebimento")});
    Inicio = EditorData(CamposFiltros, "Inicio");
    Fim = EditorData(CamposFiltros, "Fim");
    // Fills ChaveParte and BuscarParte, which the connect below and AlterarFormato use.
    QWidget* parte = LinhaParte(CamposFiltros, "ChaveParte", ChaveParte, "BuscarParte", BuscarParte,
                                QStringLiteral("Buscar cliente"));
    Natureza = Lista(CamposFiltros, "Natureza", {});
    Banco = Lista(CamposFiltros, "Banco", {});
    Ordem = Lista(CamposFiltros, "Ordem",
                  {QString::fromUtf8("Código"), QString::fromUtf8("Data de emissão"),
                   QStringLiteral("Data de vencimento"), QStringLiteral("Cliente")});
    Ordem->setCurrentIndex(1);
    UF = Lista(CamposFiltros, "UF", {});
    Cidade = Lista(CamposFiltros, "Cidade", {});
    Telefone = new QCheckBox(QStringLiteral("Incluir telefones"), CamposFiltros);
    Telefone->setObjectName(QStringLiteral("Telefone"));
    // A combo here may stand at -1, meaning nothing chosen. CriarRelatorio allows for it by
    // reading -1 as the first entry for format, situation and reference date, and by leaving the
    // other filters unset.
    for (QComboBox* c : {Formato, Situacao, TipoData, Natureza, Banco, Ordem, UF, Cidade})
        c->installEventFilter(new TLimparComEsc(c, -1, true));
    Rotulo(CamposFiltros, l, QStringLiteral("Formato"), Formato);
    Rotulo(CamposFiltros, l, QString::fromUtf8("Situação"), Situacao);
    Rotulo(CamposFiltros, l, QString::fromUtf8("Data de referência"), TipoData);
    Rotulo(CamposFiltros, l, QStringLiteral("Data inicial"), Inicio);
    Rotulo(CamposFiltros, l, QStringLiteral("Data final"), Fim);
    Rotulo(CamposFiltros, l, QString::fromUtf8("Cliente (código ou CNPJ/CPF)"), parte);
    Rotulo(CamposFiltros, l, QStringLiteral("Natureza"), Natureza);
    Rotulo(CamposFiltros, l, QString::fromUtf8("Banco de emissão"), Banco);
    Rotulo(CamposFiltros, l, QString::fromUtf8("Ordenação"), Ordem);
    Rotulo(CamposFiltros, l, QStringLiteral("UF"), UF);
    Rotulo(CamposFiltros, l, QStringLiteral("Cidade"), Cidade);
    l->addWidget(Telefone);
    l->addStretch(1);
    AjustarLarguraFiltros(CamposFiltros);
    connect(Formato, &QComboBox::currentIndexChanged, this, [this] { AlterarFormato(); });
    connect(UF, &QComboBox::currentIndexChanged, this, [this] { AlterarUF(); });
    connect(BuscarParte, &QPushButton::clicked, this, [this] { SelecionarParte(); });
    DefinirConexao(framework::kDefinicaoConexao);
}

// Switches the tab to another database and reloads its options. Later reports use the new name as
// well, because CriarRelatorio makes its queries from FDefinicao.
void TfrmRelacaoTitulosReceber::DefinirConexao(const QString& Definicao) {
    FDefinicao = Definicao;
    // Filling and selecting would otherwise fire currentIndexChanged on UF and load the cities
    // repeatedly. The blocker lasts until the method ends, which is why AlterarUF is called by
    // hand at the bottom.
    const QSignalBlocker bloqueio(UF);
    for (QComboBox* c : {Natureza, Banco, UF})
        c->clear();
    try {
        for (const TOpcaoRelacaoTitulos& o : ListarOpcoesRelacaoTitulos(FDefinicao, 1))
            Natureza->addItem(o.Descricao, o.Codigo);
        for (const TOpcaoRelacaoTitulos& o : ListarOpcoesRelacaoTitulos(FDefinicao, 2))
            Banco->addItem(o.Descricao, o.Codigo);
        for (const TOpcaoRelacaoTitulos& o : ListarOpcoesRelacaoTitulos(FDefinicao, 3))
            UF->addItem(o.Descricao);
        // A QComboBox selects the first item added to an empty list, so the selection has to be
        // cleared after filling. Otherwise the first nature and the first bank would act as
        // filters nobody chose.
        Natureza->setCurrentIndex(-1);
        Banco->setCurrentIndex(-1);
        UF->setCurrentIndex(-1);
        // Preselects the state returned for the company. When that text is not in the list,
        // findText gives -1 and no state is selected.
        const auto empresa = ListarOpcoesRelacaoTitulos(FDefinicao, 5);
        if (!empresa.isEmpty())
            UF->setCurrentIndex(UF->findText(empresa.first().Descricao));
    } catch (const std::exception& e) {
        lbEstado->setText(platform::db::ErrorText(e));
    }
    // Both calls stand outside the try block, so the filters are enabled to match the current
    // choices even after a failed load.
    AlterarFormato();
    AlterarUF();
}

// Adjusts the filters to the format. The totals per day need only the two dates; the list per
// client also drops nature, bank, state, city and order but keeps situation, reference date and
// client.
void TfrmRelacaoTitulosReceber::AlterarFormato() {
    const int f = Formato->currentIndex();
    const bool totais = f == 3;
    Situacao->setEnabled(!totais);
    TipoData->setEnabled(!totais);
    ChaveParte->setEnabled(!totais);
    BuscarParte->setEnabled(!totais);
    // An index of -1 counts as a list here, which agrees with CriarRelatorio reading it as the
    // first format.
    const bool listas = f != 2 && f != 3;
    for (QComboBox* c : {Natureza, Banco, UF, Ordem})
        c->setEnabled(listas);
    // Must follow the loop, because it depends on whether UF has just been enabled or disabled.
    Cidade->setEnabled(UF->isEnabled() && UF->currentIndex() >= 0);
    // For the totals the disabled combos show what the report covers, "Liquidadas" and
    // "Recebimento". In the other formats both go back to their first entry, so a situation chosen
    // earlier is lost whenever the format changes.
    Situacao->setCurrentIndex(totais ? 2 : 0);
    TipoData->setCurrentIndex(totais ? 3 : 0);
}

// Cities depend on the state, so the old list is dropped before anything else. Without an active
// state the combo stays empty and disabled, and the database is not asked.
void TfrmRelacaoTitulosReceber::AlterarUF() {
    Cidade->clear();
    Cidade->setCurrentIndex(-1);
    const bool ativa = UF->isEnabled() && UF->currentIndex() >= 0;
    Cidade->setEnabled(ativa);
    if (!ativa)
        return;
    try {
        for (const TOpcaoRelacaoTitulos& o :
             ListarOpcoesRelacaoTitulos(FDefinicao, 4, UF->currentText()))
            Cidade->addItem(o.Descricao);
        // Undoes the automatic selection of the first city, so that picking a state alone does not
        // narrow the report to one city.
        Cidade->setCurrentIndex(-1);
    } catch (const std::exception& e) {
        lbEstado->setText(platform::db::ErrorText(e));
    }
}

void TfrmRelacaoTitulosReceber::SelecionarParte() {
    // Only a positive code replaces the text, so any other result keeps what was typed. The code
    // is looked up again when the report is created.
    const int codigo = registrations::TfrmClienteBusca::Pesquisar();
    if (codigo > 0)
        ChaveParte->setText(QString::number(codigo));
}

framework::TRelatorioPtr TfrmRelacaoTitulosReceber::CriarRelatorio() {
    // The totals take nothing but the two dates; the remaining filters are not read. This branch
    // has to come first, as the enum cast below covers only the three list layouts.
    if (Formato->currentIndex() == 3) {
        TConsultaTotaisRecebidosPorDiaFireDAC consulta(FDefinicao);
        const TDadosTotaisRecebidosPorDia d =
            ConsultarTotaisRecebidosPorDia(consulta, Inicio->Data(), Fim->Data());
        if (d.Dias.isEmpty())
            throw framework::EInvalidOpException(kMsgNenhumaContaLiquidada);
        return FTotais.Carregar(d, Inicio->Data(), Fim->Data());
    }
    TFiltrosRelacaoTitulosReceber f;
    // A combo with no selection gives -1, which qMax turns into 0, so the cast yields the first
    // entry, for example "Sintético". Nature, bank, city and order are skipped instead when
    // nothing is chosen.
    f.Formato = TFormatoRelacaoTitulosReceber(qMax(0, Formato->currentIndex()));
    f.Situacao = TSituacaoRelacaoTitulosReceber(qMax(0, Situacao->currentIndex()));
    f.TipoData = TDataRelacaoTitulosReceber(qMax(0, TipoData->currentIndex()));
    if (Ordem->isEnabled() && Ordem->currentIndex() >= 0)
        f.Ordem = TOrdemRelacaoTitulosReceber(Ordem->currentIndex());
    f.Inicio = Inicio->Data();
    f.Fim = Fim->Data();
    if (Natureza->isEnabled() && Natureza->currentIndex() >= 0)
        f.Natureza = Natureza->currentData().toInt();
    if (Banco->isEnabled() && Banco->currentIndex() >= 0)
        f.BancoEmissao = Banco->currentData().toInt();
    // Only the city reaches the filter. The state serves to load the list of cities, so choosing a
    // state without a city does not restrict the report.
    if (Cidade->isEnabled() && Cidade->currentIndex() >= 0)
        f.Cidade = Cidade->currentText();
    f.IncluirTelefones = Telefone->isChecked();
    QString titulo = Situacao->currentText();
    // Both dates are needed for the period to appear, giving for example "Abertas · Emissão entre
    // 01/03/2026 e 31/03/2026". Otherwise the title is the situation alone.
    if (f.Inicio.isValid() && f.Fim.isValid())
        titulo = QString::fromUtf8("%1 · %2 entre %3 e %4")
                     .arg(Situacao->currentText(), TipoData->currentText(), TextoData(f.Inicio),
                          TextoData(f.Fim));
    const QString parte = ChaveParte->text().trimmed();
    if (ChaveParte->isEnabled() && !parte.isEmpty()) {
        QString nome;
        // The lookup writes the code straight into f.Cliente and the name into nome. An unknown
        // client ends the request here, before the titles are read. Trimming the joined title
        // removes spaces at the end of the name.
        if (!LocalizarClienteRelacaoTitulos(FDefinicao, parte, f.Cliente, nome))
            throw framework::EArgumentException(QString::fromUtf8("Cliente não cadastrado."));
        titulo = (titulo + QString::fromUtf8(" · Cliente ") + nome).trimmed();
    }
    // The query is made anew for each request, so it uses the connection set last by
    // DefinirConexao.
    TConsultaRelacaoTitulosReceberFireDAC consulta(FDefinicao);
    const TDadosRelacaoTitulosReceber d = ConsultarRelacaoTitulosReceber(consulta, f);
    if (d.Titulos.isEmpty())
        throw framework::EInvalidOpException(kMsgNenhumTituloPagar);
    return FRelatorios.Carregar(d, f.Formato, titulo);
}

// The query is created along with the tab and kept, unlike in the main tab, so that
// DefinirConsulta can replace it.
TfrmRelContaReceberEstornos::TfrmRelContaReceberEstornos(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_shared<TConsultaRelacaoTitulosReceberFireDAC>()) {
    setObjectName(QStringLiteral("frmRelContaReceberEstornos"));
    setWindowTitle(QStringLiteral("Estornos de Contas a Receber"));
    auto* l = new QVBoxLayout(CamposFiltros);
    edDataIni = EditorData(CamposFiltros, "edDataIni");
    edDataFim = EditorData(CamposFiltros, "edDataFim");
    // These positions are cast to the same two enums as TipoData and Ordem in the main tab, so the
    // captions of both tabs must keep the same order. The second combo starts on "Emissão".
    cbReferencia = Lista(CamposFiltros, "cbReferencia",
                         {QStringLiteral("Cadastro"), QString::fromUtf8("Emissão"),
                          QStringLiteral("Vencimento"), QStringLiteral("Recebimento")});
    cbOrdem = Lista(CamposFiltros, "cbOrdem",
                    {QString::fromUtf8("Código"), QString::fromUtf8("Emissão"),
                     QStringLiteral("Vencimento"), QStringLiteral("Cliente")});
    cbOrdem->setCurrentIndex(1);
    Rotulo(CamposFiltros, l, QStringLiteral("Data inicial"), edDataIni);
    Rotulo(CamposFiltros, l, QStringLiteral("Data final"), edDataFim);
    Rotulo(CamposFiltros, l, QString::fromUtf8("Data de referência"), cbReferencia);
    Rotulo(CamposFiltros, l, QStringLiteral("Ordenar por"), cbOrdem);
    l->addStretch(1);
    AjustarLarguraFiltros(CamposFiltros);
}

// The new query is used from the next report on. It must not be null, since CriarRelatorio
// dereferences it.
void TfrmRelContaReceberEstornos::DefinirConsulta(
    std::shared_ptr<IConsultaRelacaoTitulosReceber> Consulta) {
    FConsulta = std::move(Consulta);
}

framework::TRelatorioPtr TfrmRelContaReceberEstornos::CriarRelatorio() {
    TFiltrosRelacaoTitulosReceber f;
    f.Inicio = edDataIni->Data();
    f.Fim = edDataFim->Data();
    f.TipoData = TDataRelacaoTitulosReceber(qMax(0, cbReferencia->currentIndex()));
    f.Ordem = TOrdemRelacaoTitulosReceber(qMax(0, cbOrdem->currentIndex()));
    // This flag is what makes the shared query return reversals; without it the same call would
    // ask for ordinary titles. No format is set, as CarregarEstornos has a single layout.
    f.SomenteEstornos = true;
    const TDadosRelacaoTitulosReceber d = ConsultarRelacaoTitulosReceber(*FConsulta, f);
    // Checked before the layout is built, so that an empty period gives a message rather than a
    // report with no rows.
    if (d.Titulos.isEmpty())
        throw framework::EInvalidOpException(kMsgNenhumEstornoReceber);
    const QString titulo = f.Inicio.isValid() ? QStringLiteral("%1 entre %2 e %3")
                                                    .arg(cbReferencia->currentText(),
                                                         TextoData(f.Inicio), TextoData(f.Fim))
                                              : QString();
    return FRelatorios.CarregarEstornos(d, titulo);
}

}  // namespace finance
