/*
 * Shows the receipt of a settlement as a preview tab, in an A4 layout or one for an 80 mm roll.
 * Opening the tab copies the settlement, loads its company, customer and item tables once, and
 * reads the saved format. Each report is then built from those loaded tables, with the layout
 * picked by FBobina, the flag that the menu, the caption and the report share. Choosing another
 * format generates the preview again, and the choice is saved only after that has worked. The
 * layouts find their data by name, so the dataset, column and sum names in brackets must match
 * what the data module adds.
 */
#include "finance/settlement/ui/frm_previa_comprovante_pagamento.h"

#include "finance/settlement/store/comprovante_pagamento.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/core/config_ini.h"
#include "platform/db/write_transaction.h"
#include "platform/report/display_format.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace finance {

using platform::report::Aggregate;
using platform::report::AggregateKind;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDataset;
using platform::report::TextStyle;

namespace {

const QString kSecaoComprovante = QStringLiteral("COMPROVANTE_RECEBIMENTO");
const QString kChaveFormato = QStringLiteral("FormatoRecibo");
const QString kTituloComprovante = QStringLiteral("Comprovante de pagamento");
const QString kMascaraTelefone = platform::report::kMascaraFoneImpressao;
const QString kMoeda = QStringLiteral(",0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");

// A memory table as a report dataset: every column, every row.
std::shared_ptr<ReportDataset> Conjunto(const QString& Nome, const platform::db::MemoryTable& t) {
    // Names and values are both taken in column order, so the value at position i of a row falls
    // under name i. The values are copied, so the report keeps its own rows apart from the table.
    QStringList campos;
    for (int i = 0; i < t.FieldCount(); ++i)
        campos << t.FieldDef(i).name;
    auto d = std::make_shared<ReportDataset>(Nome, campos);
    for (int r = 0; r < t.RecordCount(); ++r) {
        QVector<QVariant> linha;
        linha.reserve(campos.size());
        for (int i = 0; i < t.FieldCount(); ++i)
            linha.append(t.ValueAt(r, i));
        d->AppendRow(std::move(linha));
    }
    return d;
}

// Both layouts share these sums and refer to them by name, as in [SomaTotal]. They use the calc
// columns for interest and discount, where a null already counts as 0. A title with a total of 53
// and a cheque with 103 give a SomaTotal of 156.
std::vector<Aggregate> Somas() {
    return {{QStringLiteral("SomaValor"), AggregateKind::Sum, QStringLiteral("REC_VALOR"), {}},
            {QStringLiteral("SomaDescontos"),
             AggregateKind::Sum,
             QStringLiteral("calc_VlrDescontos"),
             {}},
            {QStringLiteral("SomaJuros"), AggregateKind::Sum, QStringLiteral("calc_VlrJuros"), {}},
            {QStringLiteral("SomaTotal"), AggregateKind::Sum, QStringLiteral("calc_VlrTotal"), {}},
            {QStringLiteral("SomaRestante"),
             AggregateKind::Sum,
             QStringLiteral("REC_VALOR_RESTANTE"),
             {}}};
}

}  // namespace

// Only this one word, in any case and with spaces around it, selects the roll: " bobina80 " does,
// while "Bobina 80", an empty text or an unknown value falls back to A4.
bool FormatoReciboBobina(const QString& Valor) {
    return Valor.trimmed().compare(QLatin1String("Bobina80"), Qt::CaseInsensitive) == 0;
}

// Without a saved key the answer is A4. The text is returned as stored, and FormatoReciboBobina
// decides what it means.
QString LerFormatoRecibo() {
    return framework::ConfigINI().ReadString(kSecaoComprovante, kChaveFormato,
                                             QStringLiteral("A4"));
}

// The word written for the roll must stay the one FormatoReciboBobina compares with, or the saved
// choice would be read back as A4.
void GravarFormatoRecibo(bool Bobina) {
    framework::ConfigINI().WriteString(kSecaoComprovante, kChaveFormato,
                                       Bobina ? QStringLiteral("Bobina80") : QStringLiteral("A4"));
}

QString LegendaFormatoRecibo(bool Bobina) {
    return Bobina ? QStringLiteral("Formato: Bobina 80 mm") : QStringLiteral("Formato: A4");
}

// Positions and sizes are in millimetres, over a printable width of 190. Each band has a fixed
// height, so an element added to one must fit in it or the height has to grow too.
platform::report::ReportDefinition TdmComprovantePagamento::Relatorio() {
    platform::report::ReportDefinition r;
    r.name = kTituloComprovante;
    TextStyle normal;
    normal.pointSize = 8;
    TextStyle negrito = normal;
    negrito.bold = true;
    TextStyle grande = negrito;
    grande.pointSize = 12;

    r.title.height = 62;
    r.title.Add(
        Element::Text(0, 0, 150, 6, QStringLiteral("[DBEmpresa.EMP_NOMEFANTASIA]"), grande));
    r.title.Add(Element::Text(0, 6, 150, 5,
                              QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO] "
                                             "[DBEmpresa.EMP_COMPLEMENTO]"),
                              normal));
    r.title.Add(Element::Text(0, 11, 150, 5, QStringLiteral("[DBEmpresa.EMP_FONE]"), normal)
                    .Mask(kMascaraTelefone));
    r.title.Add(Element::Text(150, 0, 40, 5, QStringLiteral("[Date]"), normal)
                    .Format(QStringLiteral("dd/mm/yy"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Text(150, 5, 40, 5, QStringLiteral("[Time]"), normal)
                    .Format(QStringLiteral("hh:mm"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Line(0, 17, 190, 17, 0.4));
    r.title.Add(Element::Text(0, 19, 190, 7, QString::fromUtf8("RECIBO DE LIQUIDAÇÃO"), grande)
                    .Align(HAlign::Center));
    const struct {
        const char* rotulo;
        const char* valor;
    } cliente[] = {
        {"Cliente :", "[DBCliFicha.CLI_IDCLIENTE] - [DBCliFicha.CLI_RAZAOSOCIAL]"},
        {"CPF / CNPJ :", "[DBCliFicha.calc_CNPJ]"},
        {"RG / Insc.Estadual :", "[DBCliFicha.calc_InscEst]"},
        {"Endereço :", "[DBCliFicha.CLI_ENDERECO], [DBCliFicha.CLI_ENDNUMERO]"},
        {"Bairro :", "[DBCliFicha.CLI_ENDBAIRRO]"},
        {"Cidade / UF :", "[DBCliFicha.CLI_ENDCIDADE] / [DBCliFicha.CLI_ENDUF]"},
    };
    // Six rows of 5 mm starting at 28 end at 58, within the title's height of 62. A seventh row
    // would end at 63 and need a taller band.
    double y = 28;
    for (const auto& c : cliente) {
        r.title.Add(Element::Text(0, y, 34, 5, QString::fromUtf8(c.rotulo), negrito));
        r.title.Add(Element::Text(34, y, 156, 5, QString::fromUtf8(c.valor), normal));
        y += 5;
    }

    struct Coluna {
        double x, w;
        const char* titulo;
        const char* campo;
        HAlign alinhamento;
        const QString& formato;
    };
    const QString semFormato;
    // One table drives both the headings and the item texts, so a heading cannot drift from its
    // column. Each x is the end of the column before it, except that Valor Total ends at 132 and
    // Vencimento starts at 134, which parts the right-aligned amount from the date. The last
    // column ends at 172 + 18 = 190, the full width.
    const Coluna colunas[] = {
        {0, 14, "Cód.", "REC_IDRECEBER", HAlign::Left, semFormato},
        {14, 34, "Número Documento", "REC_NUMDOCUMENTO", HAlign::Left, semFormato},
        {48, 22, "Valor R$", "REC_VALOR", HAlign::Right, kMoeda},
        {70, 20, "Descontos", "REC_VLRDESCONTO", HAlign::Right, kMoeda},
        {90, 20, "Juros", "REC_VLRJURO", HAlign::Right, kMoeda},
        {110, 22, "Valor Total", "calc_VlrTotal", HAlign::Right, kMoeda},
        {134, 19, "Vencimento", "REC_DTVENCIMENTO", HAlign::Center, kData},
        {153, 19, "Emissão", "REC_DTEMISSAO", HAlign::Center, kData},
        {172, 18, "Restante", "REC_VALOR_RESTANTE", HAlign::Right, kMoeda},
    };
    r.pageHeader.height = 7;
    r.pageHeader.Add(Element::Line(0, 6, 190, 6, 0.2));
    platform::report::DataBand itens;
    // The band repeats its detail for the rows of this dataset, so the name must equal the one
    // Carregar gives to the items.
    itens.dataset = QStringLiteral("DBCliReceber");
    itens.detail.height = 5;
    for (const Coluna& c : colunas) {
        r.pageHeader.Add(Element::Text(c.x, 1, c.w, 5, QString::fromUtf8(c.titulo), negrito)
                             .Align(c.alinhamento));
        Element e = Element::Text(c.x, 0, c.w, 5,
                                  QStringLiteral("[%1]").arg(QLatin1String(c.campo)), normal);
        e.Align(c.alinhamento);
        // The code and the document number have no format and print as they come; an amount or a
        // date gets its mask here.
        if (!c.formato.isEmpty())
            e.Format(c.formato);
        itens.detail.Add(e);
    }
    r.masters.push_back(std::move(itens));
    r.aggregates = Somas();

    r.summary.height = 50;
    r.summary.Add(Element::Line(0, 1, 190, 1, 0.2));
    const struct {
        const char* rotulo;
        const char* soma;
    } totais[] = {{"Valor Principal :", "[SomaValor]"},
                  {"Valor Descontos :", "[SomaDescontos]"},
                  {"Valor Acréscimos :", "[SomaJuros]"},
                  {"Valor Total :", "[SomaTotal]"},
                  {"Valor Restante:", "[SomaRestante]"}};
    // The five totals start at 3 and step by 5, so the last ends at 28. That leaves clear space
    // above the signature line at 40 and the receipt's amount at 38.
    y = 3;
    for (const auto& t : totais) {
        r.summary.Add(Element::Text(110, y, 45, 5, QString::fromUtf8(t.rotulo), negrito)
                          .Align(HAlign::Right));
        r.summary.Add(Element::Text(155, y, 35, 5, QString::fromLatin1(t.soma), normal)
                          .Format(kMoeda)
                          .Align(HAlign::Right));
        y += 5;
    }
    r.summary.Add(Element::Line(0, 40, 80, 40, 0.2));
    r.summary.Add(Element::Text(0, 41, 80, 5, QStringLiteral("Visto do Operador"), normal)
                      .Align(HAlign::Center));
    r.summary.Add(Element::Text(100, 38, 55, 6, QStringLiteral("VALOR DO RECIBO R$"), grande)
                      .Align(HAlign::Right));
    // The receipt's amount is the same sum as Valor Total above, printed again in large type.
    r.summary.Add(Element::Text(155, 38, 35, 6, QStringLiteral("[SomaTotal]"), grande)
                      .Format(kMoeda)
                      .Align(HAlign::Right));

    r.pageFooter.height = 6;
    r.pageFooter.Add(Element::Line(0, 0, 190, 0, 0.2));
    // NomeArquivo is a variable that Carregar sets, not a column of a dataset.
    r.pageFooter.Add(Element::Text(0, 1, 90, 5, QStringLiteral("[NomeArquivo]"), normal));
    r.pageFooter.Add(
        Element::Text(100, 1, 90, 5, QString::fromUtf8("Página [Page#] de [TotalPages#]"), normal)
            .Align(HAlign::Right));
    return r;
}

// The roll is too narrow for a table, so each item prints as a block of label and value lines, one
// below the other. No page header or footer is set, as the paper is not divided into sheets.
platform::report::ReportDefinition TdmComprovantePagamento::RelatorioBobina() {
    platform::report::ReportDefinition r;
    r.name = kTituloComprovante;
    r.page.width = 80;
    r.page.marginLeft = 1;
    r.page.marginRight = 7;
    r.page.marginTop = 2;
    r.page.marginBottom = 5;
    r.page.endless = true;
    // This is the page width less the side margins, 80 - 1 - 7 = 72, and must be changed along
    // with them, because the widths of this layout derive from it.
    constexpr double W = 72;  // between the margins
    TextStyle normal;
    normal.pointSize = 8;
    TextStyle negrito = normal;
    negrito.bold = true;

    r.title.height = 26;
    r.title.Add(Element::Text(0, 0, W, 5, QString::fromUtf8("Recibo de liquidação"), negrito)
                    .Align(HAlign::Center));
    r.title.Add(Element::Text(0, 5, W, 4, QStringLiteral("[DBEmpresa.EMP_NOMEFANTASIA]"), normal)
                    .Align(HAlign::Center));
    const struct {
        double y;
        const char* rotulo;
        const char* valor;
    } cabecalho[] = {{10, "CNPJ/CPF", "[DBEmpresa.EMP_CNPJCPF]"},
                     {15, "Cliente", "[DBCliFicha.CLI_RAZAOSOCIAL]"},
                     {19, "CPF/CNPJ", "[DBCliFicha.calc_CNPJ]"}};
    // These labels are read as Latin-1, which works because they are plain ASCII; a label with an
    // accent would need fromUtf8, as the item labels below have.
    for (const auto& c : cabecalho) {
        r.title.Add(Element::Text(0, c.y, 18, 4, QString::fromLatin1(c.rotulo), negrito));
        r.title.Add(Element::Text(18, c.y, W - 18, 4, QString::fromLatin1(c.valor), normal));
    }
    r.title.Add(Element::Line(0, 24, W, 24, 0.2));

    platform::report::DataBand itens;
    itens.dataset = QStringLiteral("DBCliReceber");
    // The format member is a reference. The empty QString temporaries bound to it in this braced
    // list live as long as the array, so the loop below can still read them.
    const struct {
        const char* rotulo;
        const char* campo;
        const QString& formato;
    } linhas[] = {{"Documento", "REC_NUMDOCUMENTO", QString()},
                  {"Título", "REC_IDRECEBER", QString()},
                  {"Vencimento", "REC_DTVENCIMENTO", kData},
                  {"Baixa", "REC_DTQUITACAO", kData},
                  {"Valor do título", "REC_VALOR", kMoeda},
                  {"Juros", "calc_VlrJuros", kMoeda},
                  {"Desconto", "calc_VlrDescontos", kMoeda},
                  {"Saldo restante", "REC_VALOR_RESTANTE", kMoeda},
                  {"Valor recebido", "calc_VlrTotal", kMoeda}};
    // Nine lines of 4 mm starting at 1 leave y at 37, which puts the dividing line at 38 and makes
    // the detail 39 high. The height follows from y, so a line added to the table needs no other
    // change.
    double y = 1;
    for (const auto& l : linhas) {
        itens.detail.Add(Element::Text(0, y, 30, 4, QString::fromUtf8(l.rotulo), normal));
        Element e = Element::Text(30, y, W - 30, 4,
                                  QStringLiteral("[%1]").arg(QLatin1String(l.campo)), normal);
        e.Align(HAlign::Right);
        if (!l.formato.isEmpty())
            e.Format(l.formato);
        itens.detail.Add(e);
        y += 4;
    }
    itens.detail.Add(Element::Line(0, y + 1, W, y + 1, 0.2));
    itens.detail.height = y + 2;
    // The band is moved into the report, so whatever belongs to the detail must be added before
    // this point.
    r.masters.push_back(std::move(itens));
    r.aggregates = Somas();

    r.summary.height = 8;
    r.summary.Add(Element::Text(0, 2, 44, 5, QStringLiteral("Total do recibo (R$)"), negrito));
    r.summary.Add(Element::Text(44, 2, W - 44, 5, QStringLiteral("[SomaTotal]"), negrito)
                      .Format(kMoeda)
                      .Align(HAlign::Right));
    return r;
}

// The item count is checked before anything of the report is built. Only the layout depends on the
// format; the datasets are the same for both.
framework::TRelatorioPtr TdmComprovantePagamento::Carregar(bool Bobina) const {
    framework::VerificarRegistros(Itens.RecordCount());
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Bobina ? RelatorioBobina() : Relatorio();
    // These three names are the prefixes and the band dataset used in both layouts, so renaming
    // one here means renaming it there as well.
    relatorio->Dados.Add(Conjunto(QStringLiteral("DBEmpresa"), Empresa))
        .Add(Conjunto(QStringLiteral("DBCliFicha"), Cliente))
        .Add(Conjunto(QStringLiteral("DBCliReceber"), Itens));
    // Plain text: the layouts print them as they are.
    relatorio->Dados.variables.insert(QStringLiteral("Titulo"), QString());
    // The footer of the A4 layout prints this text at its left.
    relatorio->Dados.variables.insert(QStringLiteral("NomeArquivo"), kTituloComprovante);
    return relatorio;
}

TfrmPreviaComprovantePagamento::TfrmPreviaComprovantePagamento(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmPreviaComprovantePagamento"));
    setWindowTitle(kTituloComprovante);
    // Ownership follows the Qt parents: the bar owns the button, the button its menu, and the menu
    // its two actions, so nothing here is deleted by hand.
    menFormato = new QToolButton(Barra);
    menFormato->setObjectName(QStringLiteral("menFormato"));
    // A click opens the menu at once, since the button has no action of its own.
    menFormato->setPopupMode(QToolButton::InstantPopup);
    menFormato->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(menFormato);
    btA4 = menu->addAction(QStringLiteral("A4"));
    btA4->setObjectName(QStringLiteral("btA4"));
    btA4->setStatusTip(
        QString::fromUtf8("Gera a prévia do comprovante para impressão em folha A4."));
    btBobina = menu->addAction(QStringLiteral("Bobina 80 mm"));
    btBobina->setObjectName(QStringLiteral("btBobina"));
    btBobina->setStatusTip(
        QString::fromUtf8("Gera a prévia do comprovante para impressão em bobina de 80 mm."));
    menFormato->setMenu(menu);
    Barra->addWidget(menFormato);
    // The lambdas drop the checked flag that triggered sends. With this as the context object, the
    // connections end when the tab is destroyed.
    connect(btA4, &QAction::triggered, this, [this] { SelecionarA4(); });
    connect(btBobina, &QAction::triggered, this, [this] { SelecionarBobina(); });
    // This must come after menFormato is created, as it writes to the button. Configurar calls it
    // again once the saved format is known.
    AtualizarFormato();
}

TfrmPreviaComprovantePagamento* TfrmPreviaComprovantePagamento::Exibir(const TBaixaTitulos& Baixa,
                                                                       const QString& Menu) {
    // The lambda holds its own copy of the settlement, so it does not depend on the caller's
    // object still existing when the tab is configured.
    const TBaixaTitulos copia = Baixa;
    return AbrirPeloMenu<TfrmPreviaComprovantePagamento>(
        framework::JanelaPrincipal(), framework::UsuarioSessao(), Menu,
        [copia](TfrmPreviaComprovantePagamento& aba) { aba.Configurar(copia); });
}

// The tables are loaded here once, for company 1, and later format changes reuse them. The caption
// is refreshed last because it is taken from FBobina.
void TfrmPreviaComprovantePagamento::Configurar(const TBaixaTitulos& Baixa) {
    FBaixa = Baixa;
    CarregarDadosComprovante(FBaixa, 1, FDados.Empresa, FDados.Cliente, FDados.Itens);
    FBobina = FormatoReciboBobina(LerFormatoRecibo());
    AtualizarFormato();
}

// Runs no query: it only arranges the tables that Configurar loaded, so Configurar has to come
// first.
framework::TRelatorioPtr TfrmPreviaComprovantePagamento::CriarRelatorio() {
    return FDados.Carregar(FBobina);
}

void TfrmPreviaComprovantePagamento::AtualizarFormato() {
    // The hint "caption|help": the caption as the tip, the help in the status bar.
    const QString legenda = LegendaFormatoRecibo(FBobina);
    menFormato->setText(legenda);
    menFormato->setToolTip(legenda);
    menFormato->setStatusTip(
        QString::fromUtf8("Escolha entre folha A4 e bobina de 80 mm para o comprovante."));
}

// Does nothing when the format is already the current one, while a report is running, or while
// generating or choosing is disabled.
void TfrmPreviaComprovantePagamento::Selecionar(bool Bobina) {
    if (Bobina == FBobina || Executando() || !btGerar->isEnabled() || !menFormato->isEnabled())
        return;
    // Disabling the menu also acts as a lock, because the check above turns away a second choice
    // until this one ends.
    menFormato->setEnabled(false);
    const bool anterior = FBobina;
    // CriarRelatorio reads this flag, so it has to change before the preview is generated; the old
    // value is kept for going back.
    FBobina = Bobina;
    try {
        GerarPrevia();
    } catch (const std::exception& e) {
        // On failure the old format is restored and its preview generated again. Going from A4 to
        // the roll, FBobina returns to false, the caption still reads "Formato: A4" because it was
        // not refreshed yet, and nothing is saved. The message is taken before the second attempt,
        // so it belongs to the first failure.
        const QString mensagem = platform::db::ErrorText(e);
        FBobina = anterior;
        try {
            GerarPrevia();
        } catch (...) {
            // The warning below tells of the first failure.
        }
        framework::TMensagemControl::ShowAviso(kTituloComprovante, mensagem);
        menFormato->setEnabled(true);
        return;
    }
    // Reached only once the new preview exists, so the caption changes together with what is
    // shown.
    AtualizarFormato();
    try {
        // A failure to save does not undo the preview: the tab stays in the new format, and only
        // the stored preference for later tabs is not updated.
        GravarFormatoRecibo(FBobina);
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowAviso(
            kTituloComprovante,
            QString::fromUtf8("Não foi possível guardar o formato escolhido. ") +
                platform::db::ErrorText(e));
    }
    menFormato->setEnabled(true);
}

}  // namespace finance
