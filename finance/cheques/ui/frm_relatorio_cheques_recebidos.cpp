/*
 * Produces the received-cheques report, either as a flat list or grouped by customer and nature
 * with subtotals. The filter tab turns its controls into a filter and a title, a replaceable query
 * object fetches the data, and the data module joins a page layout with the datasets that feed it.
 * Layout and data meet by name alone: the bracketed fields and the dataset name used in the layout
 * must match those given when the rows are loaded. The analytic check box travels with the filter,
 * so the query and the layout follow the same choice.
 */
#include "finance/cheques/ui/frm_relatorio_cheques_recebidos.h"

#include "finance/reports/ui/leiaute_relatorios.h"
#include "finance/reports/ui/passos_relatorio.h"
#include "platform/ui/editor_data.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

using namespace finance::leiaute;
using platform::report::ReportDataset;

namespace {

// The column names of the rows added in Carregar, which passes its 18 values by position. A field
// added, removed or moved here needs the same change there. The calc fields hold finished texts,
// so the layout does no formatting of codes.
const QStringList kCamposItens{"CHR_AGENCIA",
                               "CHR_CONTA",
                               "CHR_IDBANCO",
                               "CHR_IDCLIENTE",
                               "CHR_CLIRAZAOSOCIAL",
                               "CHR_NUMCHEQUE",
                               "CHR_DTEMISSAO",
                               "CHR_DTVENCIMENTO",
                               "CHR_VALOR",
                               "CHR_IDCHEQUEREC",
                               "CHR_NTLDESCRICAO",
                               "GRUPO_ANALITICO",
                               "calcNumero",
                               "calcBancoAgencia",
                               "calcCliente",
                               "calcNumeroAnalitico",
                               "calcBancoAgenciaAnalitico",
                               "calcGrupo"};

// The first two figures of a column are its left edge and its width. The last one starts at 143
// and is 47 wide, which ends exactly at the 190 used as the page width. The analytic form changes
// just the first two columns, which then show number and branch as stored instead of padded with
// zeros.
QVector<TColuna> Colunas(bool Analitico) {
    return {{0,
             18,
             QString::fromUtf8("Número"),
             Analitico ? QStringLiteral("[calcNumeroAnalitico]") : QStringLiteral("[calcNumero]"),
             {}},
            {19,
             34,
             QString::fromUtf8("Banco/Agência"),
             Analitico ? QStringLiteral("[calcBancoAgenciaAnalitico]")
                       : QStringLiteral("[calcBancoAgencia]"),
             {}},
            {54, 17, QString::fromUtf8("Emissão"), QStringLiteral("[CHR_DTEMISSAO]"),
             QStringLiteral("dd/mm/yy")},
            {72, 24, QStringLiteral("Valor R$"), QStringLiteral("[CHR_VALOR]"), kMoeda, true},
            {98, 17, QStringLiteral("Vencim."), QStringLiteral("[CHR_DTVENCIMENTO]"),
             QStringLiteral("dd/mm/yy")},
            {116, 26, QStringLiteral("Conta"), QStringLiteral("[CHR_CONTA]"), {}},
            {143, 47, QStringLiteral("Cliente"), QStringLiteral("[calcCliente]"), {}}};
}

// Builds both forms of the report. They share the heading, the columns, the grand total and the
// footer, and the analytic one adds a group with its own heading and subtotal.
platform::report::ReportDefinition Leiaute(bool Analitico) {
    platform::report::ReportDefinition r;
    r.name = Analitico ? QStringLiteral("relChequesRecebidosAnalitico")
                       : QStringLiteral("relChequesRecebidos");
    Cabecalho(r, 190, {});
    const QVector<TColuna> colunas = Colunas(Analitico);
    // The band finds its rows by this name, which Carregar gives to the dataset.
    platform::report::DataBand d = Linhas(QStringLiteral("DBChqRecebido"), colunas, 190, 8);
    if (Analitico) {
        platform::report::Group g;
        // Groups by a key made of codes but prints calcGrupo, so two customers with the same name
        // are not merged.
        g.field = QStringLiteral("GRUPO_ANALITICO");
        g.header.height = 6;
        g.header.Add(Element::Text(0, 0.5, 190, 5, QStringLiteral("[calcGrupo]"), Estilo(8, true)));
        // The name given to the sum is what "[Subtotal]" in the group footer refers to.
        g.aggregates = {
            {QStringLiteral("Subtotal"), AggregateKind::Sum, QStringLiteral("CHR_VALOR"), {}}};
        g.footer.height = 7;
        // The rule and the subtotal span 72 to 96, the place of the value column, so they have to
        // move with it.
        g.footer.Add(Element::Line(72, 0.5, 96, 0.5, 0.2));
        g.footer.Add(Element::Text(40, 1, 30, 5, QStringLiteral("Subtotal: "), Estilo(8, true))
                         .Align(HAlign::Right));
        g.footer.Add(Element::Text(72, 1, 24, 5, QStringLiteral("[Subtotal]"), Estilo(8, true))
                         .Format(QStringLiteral("#,##0.00"))
                         .Align(HAlign::Right));
        // The group has to be in the band before the band itself is moved into the report below.
        d.groups.push_back(std::move(g));
    }
    r.masters.push_back(std::move(d));
    // One list feeds both the sums and the summary line, so the total printed there has an
    // aggregate behind it.
    const QStringList somas{QStringLiteral("[CHR_VALOR]")};
    r.aggregates = Somas(somas);
    Totais(r.summary, colunas, somas, 190, 40, QStringLiteral("Valor Total :"), 8);
    Rodape(r, 190);
    return r;
}

// The caption of a check box that wraps; a click on it toggles the box.
class TRotuloMarcavel : public QLabel {
public:
    // QCheckBox doesn't wrap its own text, so a label carries the caption and the box stays empty.
    TRotuloMarcavel(const QString& Texto, QCheckBox* Caixa, QWidget* Pai)
        : QLabel(Texto, Pai), FCaixa(Caixa) {}

protected:
    void mouseReleaseEvent(QMouseEvent* Evento) override {
        QLabel::mouseReleaseEvent(Evento);
        // A disabled box must not change through its caption. Note that toggle() emits toggled but
        // not clicked, so code that reacts to the box should listen to toggled.
        if (FCaixa->isEnabled())
            FCaixa->toggle();
    }

private:
    // Not owned. The box and the label share a parent widget, which deletes them both.
    QCheckBox* FCaixa;
};

// Pads a code with zeros on the left: 33 with three digits gives "033". A longer code is not cut,
// so 123456 with five digits stays whole, and a null code gives an empty text instead of zeros.
QString Codigo(const QVariant& v, int Digitos) {
    return v.isNull() ? QString()
                      : QString::number(v.toLongLong()).rightJustified(Digitos, QLatin1Char('0'));
}

}  // namespace

platform::report::ReportDefinition TdmRelatorioChequesRecebidos::relChequesRecebidos() {
    return Leiaute(false);
}

platform::report::ReportDefinition TdmRelatorioChequesRecebidos::relChequesRecebidosAnalitico() {
    return Leiaute(true);
}

// Turns the query's result into a printable report. The stored fields are copied as they are, and
// the texts for the two forms are worked out beside them, so the same rows serve either layout.
framework::TRelatorioPtr TdmRelatorioChequesRecebidos::Carregar(const TDadosRelatorioCheques& d,
                                                                const QString& Titulo,
                                                                bool Analitico) const {
    auto relatorio = std::make_shared<framework::TRelatorio>();
    relatorio->Definicao = Analitico ? relChequesRecebidosAnalitico() : relChequesRecebidos();
    auto empresa = DadosEmpresa(d.RazaoSocial, d.Endereco, d.Numero, d.Complemento);
    auto itens = std::make_shared<ReportDataset>(QStringLiteral("DBChqRecebido"), kCamposItens);
    for (const TItemRelatorioCheques& i : d.Itens) {
        const QString numero = i.Numero.trimmed();
        bool numerico = false;
        // The flag tells numbers from other text: "123" becomes "000123", while "12A" or an empty
        // number is printed as it stands after trimming.
        const qlonglong n = numero.toLongLong(&numerico);
        const QString banco = Codigo(i.Banco, 3);
        const QString agencia = i.Agencia.trimmed();
        bool agenciaNumerica = false;
        // Branches get the same treatment with ten digits. Bank 237 and branch "1234" give "237 /
        // 0000001234" in the flat list and "237 / 1234" in the analytic one.
        const qlonglong a = agencia.toLongLong(&agenciaNumerica);
        // The values follow the order of kCamposItens. The group key joins customer and nature
        // codes, such as "5:7", and the colon keeps 1:23 apart from 12:3.
        itens->AppendRow(
            {i.Agencia, i.Conta, i.Banco, i.CodigoCliente, i.Cliente, i.Numero, i.Emissao,
             i.Vencimento, i.Valor, i.Codigo, i.Natureza,
             QStringLiteral("%1:%2").arg(i.CodigoCliente.toString()).arg(i.CodigoNatureza),
             numerico ? QString::number(n).rightJustified(6, QLatin1Char('0')) : numero,
             banco + QStringLiteral(" / ") +
                 (agenciaNumerica ? QString::number(a).rightJustified(10, QLatin1Char('0'))
                                  : agencia),
             Codigo(i.CodigoCliente, 5) + QLatin1Char(' ') + i.Cliente, i.Numero,
             banco + QStringLiteral(" / ") + i.Agencia,
             i.Cliente + QStringLiteral(" - ") + i.Natureza});
    }
    relatorio->Dados.Add(empresa);
    relatorio->Dados.Add(itens);
    NomearRelatorio(
        *relatorio, Titulo,
        Analitico ? QStringLiteral("RelChqRecebidoAnalitico") : QStringLiteral("RelChqRecebido"));
    return relatorio;
}

// Builds the filter panel, sets its starting values and installs the database query. The editors
// are created first and placed afterwards, so the calls to linha decide the order on the panel.
TfrmRelatorioChequesRecebidos::TfrmRelatorioChequesRecebidos(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmRelatorioChequesRecebidos"));
    setWindowTitle(QStringLiteral("Cheques Recebidos"));
    // Each caption above its editor: the panel keeps its width.
    auto* campos = new QVBoxLayout(CamposFiltros);
    // Adds a caption with its editor below. The editor may also be a container, as with the
    // customer box and its search button.
    const auto linha = [this, campos](const QString& texto, QWidget* editor) {
        auto* r = new QLabel(texto, CamposFiltros);
        r->setBuddy(editor);
        campos->addWidget(r);
        campos->addWidget(editor);
    };
    edInicio = new platform::ui::TEditorData(CamposFiltros);
    edInicio->setObjectName(QStringLiteral("edInicio"));
    edFim = new platform::ui::TEditorData(CamposFiltros);
    edFim->setObjectName(QStringLiteral("edFim"));
    cbTipoData = new QComboBox(CamposFiltros);
    cbTipoData->setObjectName(QStringLiteral("cbTipoData"));
    // LerFiltro casts the chosen index straight to the enum, so the order of these texts must
    // follow the enum's values. The same holds for the situation and order lists below.
    cbTipoData->addItems({QStringLiteral("Data de cadastro"), QString::fromUtf8("Data de emissão"),
                          QStringLiteral("Data de vencimento")});
    cbSituacao = new QComboBox(CamposFiltros);
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    cbSituacao->addItems({QStringLiteral("Todas"), QStringLiteral("Abertas"),
                          QStringLiteral("Liquidadas"), QStringLiteral("Vencidas")});
    cbOrdem = new QComboBox(CamposFiltros);
    cbOrdem->setObjectName(QStringLiteral("cbOrdem"));
    cbOrdem->addItems({QString::fromUtf8("Código"), QString::fromUtf8("Data de emissão"),
                       QStringLiteral("Data de vencimento"), QStringLiteral("Nome do fornecedor")});
    // The report starts out ordered by issue date, the second entry.
    cbOrdem->setCurrentIndex(1);
    edCliente = new QLineEdit(CamposFiltros);
    edCliente->setObjectName(QStringLiteral("edCliente"));
    edCliente->setMaxLength(20);
    btBuscar = new QPushButton(QStringLiteral("Buscar"), CamposFiltros);
    btBuscar->setObjectName(QStringLiteral("btBuscar"));
    // The check box's caption wraps beside it, so the panel keeps its width.
    auto* analitico = new QWidget(CamposFiltros);
    auto* la = new QHBoxLayout(analitico);
    la->setContentsMargins(0, 0, 0, 0);
    ckAnalitico = new QCheckBox(analitico);
    ckAnalitico->setObjectName(QStringLiteral("ckAnalitico"));
    // The box has no text of its own, so a screen reader gets the caption from here.
    ckAnalitico->setAccessibleName(QString::fromUtf8("Analítico por cliente e natureza"));
    auto* rotulo = new TRotuloMarcavel(QString::fromUtf8("Analítico por cliente e natureza"),
                                       ckAnalitico, analitico);
    rotulo->setObjectName(QStringLiteral("lbAnalitico"));
    rotulo->setWordWrap(true);
    rotulo->setBuddy(ckAnalitico);
    // Keeps the box level with the first line when the caption wraps over several.
    la->addWidget(ckAnalitico, 0, Qt::AlignTop);
    la->addWidget(rotulo, 1);
    // Puts the customer box and its button in one widget, so that linha can place them as a single
    // editor.
    auto* cliente = new QWidget(CamposFiltros);
    auto* lc = new QHBoxLayout(cliente);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(edCliente, 1);
    lc->addWidget(btBuscar);
    linha(QStringLiteral("Data inicial"), edInicio);
    linha(QStringLiteral("Data final"), edFim);
    linha(QStringLiteral("Tipo de data"), cbTipoData);
    linha(QString::fromUtf8("Situação"), cbSituacao);
    linha(QStringLiteral("Ordenar por"), cbOrdem);
    linha(QString::fromUtf8("Cliente (código ou CPF/CNPJ)"), cliente);
    campos->addWidget(analitico);
    campos->addStretch(1);
    AjustarLarguraFiltros(CamposFiltros);
    // Both dates start as today, so an unchanged form covers a single day.
    edInicio->DefinirData(QDate::currentDate());
    edFim->DefinirData(QDate::currentDate());
    connect(btBuscar, &QPushButton::clicked, this, [this] { BuscarCliente(); });
    // The default source. DefinirConsulta can replace it later, before a report is created.
    DefinirConsulta(std::make_shared<TConsultaRelatorioChequesFireDAC>());
}

// Shares ownership of the query object. It must not be null, since LerFiltro and CriarRelatorio
// use it without checking.
void TfrmRelatorioChequesRecebidos::DefinirConsulta(std::shared_ptr<IConsultaRelatorioCheques> c) {
    FConsulta = std::move(c);
}

void TfrmRelatorioChequesRecebidos::BuscarCliente() {
    const int codigo = registrations::TfrmClienteBusca::Pesquisar();
    // A code of zero or less means no choice was made, and whatever was typed before stays.
    if (codigo > 0)
        edCliente->setText(QString::number(codigo));
}

// Reads the controls into a filter and, in the same pass, writes the matching title, replacing
// what Titulo held. A complete one reads like: Situação "Todas", Data de cadastro entre (start) e
// (end), Cliente "CINCO LTDA".
TFiltroRelatorioCheques TfrmRelatorioChequesRecebidos::LerFiltro(QString& Titulo) {
    TFiltroRelatorioCheques f;
    f.Inicio = edInicio->Data();
    f.Fim = edFim->Data();
    f.Hoje = QDate::currentDate();
    // A combo box with nothing chosen gives index -1. qMax turns that into the first entry, so the
    // cast never sees a negative value.
    f.Situacao = static_cast<TSituacaoRelatorioCheques>(qMax(0, cbSituacao->currentIndex()));
    f.TipoData = static_cast<TDataRelatorioCheques>(qMax(0, cbTipoData->currentIndex()));
    f.Ordem = static_cast<TOrdemRelatorioCheques>(qMax(0, cbOrdem->currentIndex()));
    // Stands for no customer and is replaced below if one was typed.
    f.Cliente = -1;
    f.Analitico = ckAnalitico->isChecked();
    Titulo = QString::fromUtf8("Situação \"%1\"").arg(cbSituacao->currentText());
    // The title mentions the period when both dates are filled in. With just one, the filter still
    // carries it but the title leaves it out.
    if (f.Inicio.isValid() && f.Fim.isValid())
        Titulo += QStringLiteral(", %1 entre %2 e %3")
                      .arg(cbTipoData->currentText(), TextoData(f.Inicio), TextoData(f.Fim));
    const QString cliente = edCliente->text().trimmed();
    if (!cliente.isEmpty()) {
        // The typed text is resolved by the query object, which gives both the code for the filter
        // and the name for the title.
        const TClienteRelatorioCheques c = FConsulta->LocalizarCliente(cliente);
        f.Cliente = c.Codigo;
        Titulo += QStringLiteral(", Cliente \"%1\"").arg(c.Nome);
    }
    return f;
}

// The filter has to be read first, because that call also fills the title used at the end. The
// query then runs with it, and its analytic flag picks the layout that suits the rows fetched.
framework::TRelatorioPtr TfrmRelatorioChequesRecebidos::CriarRelatorio() {
    QString titulo;
    const TFiltroRelatorioCheques f = LerFiltro(titulo);
    const TDadosRelatorioCheques d = ObterDadosRelatorioCheques(*FConsulta, f);
    return FRelatorios.Carregar(d, titulo, f.Analitico);
}

}  // namespace finance
