/*
 * Drives the invoice list screen: filters and searches load notes in batches into Lista, the grid
 * displays them, and the focused row decides which events are shown and which commands are
 * enabled. CarregarNotas is the load path shared by search, refresh, saving and deleting; it
 * finishes in RegistroAlterado, which reloads the events and then calls AtualizarAcoesNota. The
 * note editor and the command tabs are embedded through MostrarCadastro, and FFicha or FAba points
 * to the open one until EncerrarCadastro. The constructor builds widgets without reading notes, so
 * Abrir has to follow it to load the clients and the first period.
 */
#include "invoicing/telas/ui/frm_nfsaida_manutencao.h"

#include "framework/common/core/basico.h"
#include "framework/forms/ui/fra_filtro_cliente_periodo.h"
#include "framework/messages/core/mensagem.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "invoicing/clientes/store/lista_clientes.h"
#include "invoicing/editor/ui/frm_nfsaida_cadastro.h"
#include "invoicing/nfe_dm/store/nf_eletronica.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/rules/core/regras_nfsaida.h"
#include "invoicing/telas/ui/frm_previa_espelho_nfsaida.h"
#include "platform/base/erro.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace invoicing {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;

namespace {

// The function-local static gives one pointer for the whole program, null until
// DefinirModuloNFeSessao sets it. It is a plain pointer and is not deleted here, so whoever
// registers the module must keep it alive while it is registered.
TNFEletronica*& Modulo() {
    static TNFEletronica* m = nullptr;
    return m;
}

const QString kTituloBusca = QString::fromUtf8("Busca da Nota de Saída");
const QString kTituloFiltros = QString::fromUtf8("Filtros da Nota de Saída");
const QString kSelecioneUm = QString::fromUtf8("Selecione somente um registro.");

// Starts an open table with no rows. Column order matters because FormCreate appends rows by
// position: the code first, then the description.
platform::db::MemoryTable Opcoes() {
    platform::db::MemoryTable t;
    platform::db::MemoryField f;
    f.name = QStringLiteral("CODIGO");
    t.AddField(f);
    f.name = QStringLiteral("DESCRICAO");
    t.AddField(f);
    t.Open();
    return t;
}

}  // namespace

namespace {

// An invalid date gives an invalid QDateTime, so an absent limit stays absent. AplicarFiltrosClick
// relies on this when it tests whether a start date was given.
QDateTime InicioDoDia(const QDate& d) {
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

}  // namespace

// Passing null unregisters the module; Abrir then skips the certificate check.
void DefinirModuloNFeSessao(TNFEletronica* m) {
    Modulo() = m;
}

TNFEletronica* ModuloNFeSessao() {
    return Modulo();
}

// One set of hooks serves every instance of this screen, because the static lives in the function
// and not in the object.
TfrmNFSaidaManutencao::TServicos& TfrmNFSaidaManutencao::Servicos() {
    static TServicos s;
    return s;
}

// Replaces the whole set at once, so a hook left empty in s falls back to the built-in behaviour:
// the preview window for Espelho and an information message for Relatorio.
void TfrmNFSaidaManutencao::DefinirServicos(TServicos s) {
    Servicos() = std::move(s);
}

// Sets up widgets and connections. The layout swap below has to come before the grid is added to
// its tab, and the signals are connected at the end, once the events, filters and commands have
// been built.
TfrmNFSaidaManutencao::TfrmNFSaidaManutencao(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaManutencao(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmNFSaidaManutencao"));
    setWindowTitle(QString::fromUtf8("Manutenção de Notas Fiscais"));
    gridDados->DefinirColunas(
        {{"NFS_IDNFSAIDA", QString::fromUtf8("Número"), 80},
         {"NFS_SERIE", QString::fromUtf8("Série"), 45},
         {"NFS_TIPO", QStringLiteral("Tipo"), 60},
         {"NFS_DTEMISSAO", QString::fromUtf8("Emissão"), 85},
         {"NFS_DTSAIDA", QString::fromUtf8("Saída"), 85},
         {"NFS_VLRBASEICMS", QStringLiteral("Base ICMS"), 90},
         {"NFS_VLRICMS", QStringLiteral("ICMS"), 80},
         {"NFS_VLRPRODUTO", QStringLiteral("Produtos"), 90},
         {"NFS_VLRNOTAFISCAL", QStringLiteral("Total"), 90},
         {"CLI_RAZAOSOCIAL", QString::fromUtf8("Nome / Razão Social "), 240},
         {"CLI_CNPJCPF", QStringLiteral("CPF / CNPJ"), 130},
         {"NFS_NATUREZAOPERACAO", QString::fromUtf8("Natureza da operação"), 200}});
    DefinirSelecaoMultipla(true);
    // Campo indexes the fields of Lista, not the grid columns, which is why the name is looked up
    // before choosing a format. Fields without a rule here return a null string.
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) {
        const QString nome = Lista.FieldDef(Campo).name;
        // Series are padded to three digits, so 1 shows as 001; zero, negative or non-numeric
        // values show as a blank.
        if (nome == QLatin1String("NFS_SERIE"))
            return v.toInt() < 1 ? QStringLiteral(" ")
                                 : QStringLiteral("%1").arg(v.toInt(), 3, 10, QLatin1Char('0'));
        // Padded to nine digits: 1234 shows as 000001234.
        if (nome == QLatin1String("NFS_IDNFSAIDA"))
            return QStringLiteral("%1").arg(v.toInt(), 9, 10, QLatin1Char('0'));
        // Any code other than S or E, including an empty one, shows as ERRO so that bad data
        // stands out in the list.
        if (nome == QLatin1String("NFS_TIPO")) {
            const QString t = v.toString().trimmed();
            return t == QLatin1String("S")   ? QString::fromUtf8("Saída")
                   : t == QLatin1String("E") ? QStringLiteral("Entrada")
                                             : QStringLiteral("ERRO");
        }
        if (nome == QLatin1String("CLI_CNPJCPF"))
            return v.toString().trimmed().isEmpty()
                       ? QStringLiteral(" ")
                       : framework::FormatarDocumentoCadastro(v.toString());
        return QString();
    });
    // Reads the row by position through ValueAt and so does not depend on the current record of
    // Lista. The colours for E, C and D repeat those of the legend labels built further down;
    // change both together.
    gridDados->Modelo()->DefinirCorRegistro([this](int Posicao) {
        const int campo = Lista.FieldIndex(QStringLiteral("NFS_SITUACAO"));
        // The situation column may be absent, for instance while Lista has no fields yet; an
        // invalid colour then means no special colour.
        if (campo < 0)
            return QColor();
        const QString s = Lista.ValueAt(Posicao, campo).toString().trimmed();
        if (s == QLatin1String("E"))
            return QColor(Qt::darkGreen);
        if (s == QLatin1String("C"))
            return QColor(Qt::red);
        if (s == QLatin1String("D"))
            return QColor(0x80, 0, 0x80);
        return QColor();
    });

    // The grid tab and the events tab in the grid's place.
    pgNotas = new QTabWidget(this);
    pgNotas->setObjectName(QStringLiteral("pgNotas"));
    lblNFeDesabilitada = new QLabel(
        QString::fromUtf8("Os comandos da NF-e aparecem depois que as configurações da NF-e "
                          "forem gravadas em Configurações e suporte > Central de Configurações "
                          "> NF-e."),
        this);
    lblNFeDesabilitada->setObjectName(QStringLiteral("lblNFeDesabilitada"));
    lblNFeDesabilitada->setWordWrap(true);
    lblNFeDesabilitada->setContentsMargins(8, 4, 8, 4);
    lblNFeDesabilitada->hide();
    // replaceWidget looks for the grid in this layout, so it must run before addTab, which
    // reparents the grid and takes it out of the layout.
    if (QLayout* raiz = layout()) {
        raiz->replaceWidget(gridDados, pgNotas);
        if (auto* v = qobject_cast<QVBoxLayout*>(raiz)) {
            v->setStretchFactor(pgNotas, 1);
            // Inserting at the index of the tab widget pushes the tabs down one place, which puts
            // the notice directly above them.
            v->insertWidget(v->indexOf(pgNotas), lblNFeDesabilitada);
        }
    }
    pgNotas->addTab(gridDados, QStringLiteral("Notas Fiscais"));
    ConstruirEventos();
    ConstruirFiltros();
    ConstruirComandos();

    // The status bar's legend and the count of notes.
    if (QWidget* barra = lbStatusMensagem->parentWidget()) {
        // The legend and counter exist just when the status bar has a horizontal layout;
        // ExibirQuantidade therefore tests lbStatusNotas before using it.
        if (auto* h = qobject_cast<QHBoxLayout*>(barra->layout())) {
            const auto legenda = [&](const char* nome, const QString& texto, const QColor& cor) {
                auto* l = new QLabel(texto, barra);
                l->setObjectName(QString::fromLatin1(nome));
                l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(cor.name()));
                h->addWidget(l);
            };
            legenda("lbAbertas", QStringLiteral("Abertas"), QColor(Qt::blue));
            legenda("lbEmitidas", QStringLiteral("Emitidas"), QColor(Qt::darkGreen));
            legenda("lbDenegadas", QStringLiteral("Denegadas"), QColor(0x80, 0, 0x80));
            legenda("lbCanceladas", QStringLiteral("Canceladas"), QColor(Qt::red));
            lbStatusNotas = new QLabel(barra);
            lbStatusNotas->setObjectName(QStringLiteral("lbStatusNotas"));
            h->addWidget(lbStatusNotas);
        }
    }

    // The exception is caught inside the slot because Qt does not support exceptions passing
    // through signal delivery, and editing reloads the list, which can fail.
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this, [this] {
        try {
            cad_EditarExecute();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
    // Focus changes made while CarregarNotas is rebuilding the grid are ignored through
    // FCarregando; the load makes one call of its own at the end.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { RegistroAlterado(); });
}

TfrmNFSaidaManutencao::~TfrmNFSaidaManutencao() {
    // RegistroAlterado tests this flag, so a focus change during teardown returns before querying
    // events or touching their widgets.
    FDestruindo = true;
}

// The base screen opens first, then FormCreate loads clients and notes, and the certificate is
// looked at last. A failure in FormCreate goes to the caller, whereas a certificate failure
// becomes a warning and leaves the loaded list usable.
void TfrmNFSaidaManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                  bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    ConfigurarExportacao(windowTitle(), PodeExportar);
    FormCreate();
    // The session's NF-e module re-reads the settings; the certificate is checked only when a
    // configuration names one, and a certificate that fails to load is a warning.
    if (TNFEletronica* m = ModuloNFeSessao()) {
        try {
            // The inner block ends the scope of conexao before the module is configured, keeping
            // just the yes or no answer.
            bool certificado = false;
            {
                auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
                // The coalesce and trim make a null number and one made of spaces count the same
                // as an empty one, so none of them triggers the check.
                const QVariant v = conexao->ExecScalar(QStringLiteral(
                    "select count(*) from TB_NFELETRONICA_CFG where ID_NFELETRONICACFG = 1 and "
                    "coalesce(trim(CERTIFICADO_NUMERO), '') <> ''"));
                certificado = v.toInt() > 0;
            }
            if (certificado) {
                m->ConfigurarNFe();
                m->VerificarValidadeCertificado(false);
            }
        } catch (const std::exception& e) {
            TMensagemControl::ShowAviso(QStringLiteral("Certificado digital"),
                                        platform::db::ErrorText(e));
        }
    }
    AtualizarAcoesNota();
}

// Prepares search and batch loading before the first CarregarNotas, then resets the filters to the
// default period. Running it again would discard the filters in use.
void TfrmNFSaidaManutencao::FormCreate() {
    ConfigurarBusca(
        QStringLiteral("Buscar pelo número da nota"),
        {framework::TCampoBusca::Criar(QStringLiteral("NFS_IDNFSAIDA"), QString::fromUtf8("Número"),
                                       framework::TModoBusca::bmInteiroExato, QString(), true)},
        false, true, {});
    // The first callback fetches one more batch and reports whether others remain; the second
    // reads all the remaining rows in a single call. Both continue under FFiltro, the filter of
    // the last load.
    ConfigurarCarregamentoPorLotes(
        QStringLiteral("CHAVE_LISTA"), [this] { return CarregarLote(false, false); },
        [this] { CarregarLote(false, true); });
    CarregarClientesNFSaida(ClientesFiltro, FDefinicao);
    auto clientes = Opcoes();
    // A missing column yields an empty QVariant, which turns into code 0 or an empty name instead
    // of an error.
    const auto c = [this](int n, const char* campo) {
        const int f = ClientesFiltro.FieldIndex(QLatin1String(campo));
        return f < 0 ? QVariant() : ClientesFiltro.ValueAt(n, f);
    };
    // Each choice is labelled with the code padded to six digits and the trimmed name, so client
    // 42 begins with 000042.
    for (int n = 0; n < ClientesFiltro.RecordCount(); ++n)
        clientes.Append(
            {c(n, "CLI_IDCLIENTE"), QStringLiteral("%1 - %2")
                                        .arg(c(n, "CLI_IDCLIENTE").toInt(), 6, 10, QLatin1Char('0'))
                                        .arg(c(n, "CLI_RAZAOSOCIAL").toString().trimmed())});
    cbxCliente->Carregar(clientes);
    AtualizarHabilitacaoNFe();
    // The default period runs from 29 days before today up to today: on 30 January it starts on 1
    // January.
    const QDate hoje = QDate::currentDate();
    FFiltrosEspecificos = {};
    FFiltrosEspecificos.Inicio = InicioDoDia(hoje.addDays(-29));
    FFiltrosEspecificos.Fim = InicioDoDia(hoje);
    // False marks the period as a default that the user did not choose in the panel. ExecutarBusca
    // hands this distinction to PrepararBuscaNFSaida together with the dates.
    FPeriodoAplicado = false;
    CarregarNotas(FFiltrosEspecificos);
}

// An open note editor blocks closing, whatever the base class would answer; otherwise the base
// class decides.
bool TfrmNFSaidaManutencao::PodeFechar() const {
    return !FFicha && framework::TfrmBasicaManutencao::PodeFechar();
}

// The NF-e commands follow the saved NF-e settings; without them a line above the list says
// where they are saved.
void TfrmNFSaidaManutencao::AtualizarHabilitacaoNFe() {
    // LerHabilitacaoNFe fills two flags, but visibility here depends on FUtilizaNFe alone. That
    // member is also what AtualizarAcoesNota passes to the rules, so the two stay in agreement.
    bool emite = false;
    LerHabilitacaoNFe(FUtilizaNFe, emite, FDefinicao);
    for (QAction* a : {btnNFEletronicaEnviar, btnNFEletronicaStatus, btnNFEletronicaInutilizar,
                       btnNFEletronicaImprimir, btnNFEletronicaVisualizar, btnNFEletronicaPDF,
                       btnNFEletronicaEmail, btnNFEletronicaSalvar, btnNFEletronicaConsultar})
        a->setVisible(FUtilizaNFe);
    lblNFeDesabilitada->setVisible(!FUtilizaNFe);
}

void TfrmNFSaidaManutencao::showEvent(QShowEvent* Evento) {
    // Back on this tab: NF-e settings saved meanwhile in another tab show the NF-e commands.
    if (!Evento->spontaneous() && lblNFeDesabilitada->isVisible()) {
        try {
            AtualizarHabilitacaoNFe();
        } catch (const std::exception&) {
            // Read again on the next return; the list itself is unchanged.
        }
    }
    framework::TfrmBasicaManutencao::showEvent(Evento);
    if (edBusca->isEnabled())
        edBusca->setFocus();
    AtualizarAcoesNota();
}

// Ownership is shared with the caller, and a later call replaces the earlier flow.
void TfrmNFSaidaManutencao::DefinirFluxoEmissao(std::shared_ptr<IFluxoEmissaoNFSaida> Fluxo) {
    FFluxoEmissao = std::move(Fluxo);
}

// Does nothing while no progress callback is set, so fiscal steps can report without checking
// first.
void TfrmNFSaidaManutencao::AtualizarProgressoFiscal(const QString& Mensagem) {
    if (FProgressoFiscal)
        FProgressoFiscal(Mensagem);
}

bool TfrmNFSaidaManutencao::CarregarLote(bool Primeiro, bool Inteira) {
    // Clearing the marker makes reading start from the beginning. Later batches continue from
    // FMarco, so they must use the same FFiltro as the first one.
    if (Primeiro)
        FMarco = {};
    platform::db::MemoryTable lote;
    // A limit of 0 asks for everything that remains; otherwise the fixed batch size applies. The
    // result tells whether more rows are left.
    const bool mais =
        CarregarLoteNotasSaida(lote, FFiltro, Inteira ? 0 : kLoteListaNFSaida, FMarco, FDefinicao);
    // A list without fields has no structure to append to, so it takes the whole batch even when
    // this is not the first read.
    if (Primeiro || Lista.FieldCount() == 0) {
        Lista = lote;
    } else {
        AcrescentarLote(lote);
    }
    // Assigning a batch to Lista replaces its field definitions as well, so the money format is
    // put back after each read.
    for (const char* campo :
         {"NFS_VLRBASEICMS", "NFS_VLRICMS", "NFS_VLRPRODUTO", "NFS_VLRNOTAFISCAL"})
        if (Lista.FieldIndex(QLatin1String(campo)) >= 0)
            Lista.FieldDefRef(QLatin1String(campo)).displayFormat = QStringLiteral("#,##0.00");
    DefinirSituacaoRecorte(!mais, mais);
    // On a first batch the count is left to CarregarNotas, which shows it after any extra batches
    // have been read.
    if (!Primeiro)
        ExibirQuantidade();
    return mais;
}

void TfrmNFSaidaManutencao::ExibirQuantidade() {
    if (lbStatusNotas)
        lbStatusNotas->setText(QStringLiteral("%1 nota(s)").arg(Lista.RecordCount()));
}

void TfrmNFSaidaManutencao::CarregarNotas(const TFiltroManutencaoNFSaida& Filtro, int Serie,
                                          int Numero) {
    // While this is set, RegistroAlterado returns at once, so moving through rows during the load
    // does not query the events of each one. Both the normal and the failing path must clear it.
    FCarregando = true;
    try {
        // If the first batch fails, the former filter is put back so that a later refresh does not
        // repeat the one that failed.
        const TFiltroManutencaoNFSaida anterior = FFiltro;
        FFiltro = Filtro;
        try {
            CarregarLote(true, false);
        } catch (...) {
            FFiltro = anterior;
            throw;
        }
        // The note asked for is read to its batch when it lies beyond the first one.
        if (Numero > 0) {
            // The key joins series and number in one value: series 1, number 1234 gives
            // 1000001234. The 64-bit type is needed because series 3 already passes the 32-bit
            // limit, and nine-digit numbers cannot run into the series.
            const qint64 chave = qint64(Serie) * 1000000000 + Numero;
            // Reads batch after batch until the note turns up or nothing is left. A note outside
            // the filter therefore causes the whole filtered list to be read.
            while (!Lista.Locate({QStringLiteral("CHAVE_LISTA")}, {chave}) && TemMaisRegistros())
                DefinirSituacaoRecorte(false, CarregarLote(false, false));
        }
        gridDados->Recarregar();
        // The result is ignored: a note that does not match the filter is not an error, and the
        // list is still shown.
        if (Numero > 0)
            Lista.Locate({QStringLiteral("CHAVE_LISTA")}, {qint64(Serie) * 1000000000 + Numero});
        gridDados->Recarregar();
        // Reached after a successful load, so the period on display is the one the rows came from.
        IndicarPeriodoAplicado(Filtro.Inicio.date(), Filtro.Fim.date());
    } catch (...) {
        FCarregando = false;
        throw;
    }
    FCarregando = false;
    // Must follow the clearing of FCarregando, otherwise it would return without loading the
    // events or updating the commands.
    RegistroAlterado();
    ExibirQuantidade();
}

// The number serves both as part of the filter and as the note to focus; with 0 the load makes no
// attempt to locate one.
void TfrmNFSaidaManutencao::PesquisarNotas(const TFiltroManutencaoNFSaida& Filtro, int Serie) {
    CarregarNotas(Filtro, Serie, Filtro.Numero);
}

// The key of the focused note is taken before the load, because CarregarNotas replaces Lista. With
// no focused note, the current filter is simply loaded again.
void TfrmNFSaidaManutencao::RecarregarNotas() {
    const TNotaListaNFSaida nota = NotaFocada();
    if (nota.Existe)
        CarregarNotas(FFiltro, Valor("NFS_SERIE").toInt(), Valor("NFS_IDNFSAIDA").toInt());
    else
        CarregarNotas(FFiltro);
}

void TfrmNFSaidaManutencao::AtualizarNotasClick() {
    RecarregarNotas();
}

// Returns an empty string when there is no current row or the column is missing, so callers that
// convert it to a number get 0. Check NotaFocada first where 0 would be mistaken for a real key.
QString TfrmNFSaidaManutencao::Valor(const char* Campo) const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0 ||
        Lista.FieldIndex(QLatin1String(Campo)) < 0)
        return {};
    return Lista.Value(QLatin1String(Campo)).toString().trimmed();
}

// Takes a snapshot of the current row. It does not follow later reloads, so callers that reload or
// consult must ask for it again; with Existe false the other fields keep their defaults.
TNotaListaNFSaida TfrmNFSaidaManutencao::NotaFocada() const {
    TNotaListaNFSaida n;
    n.Existe = Lista.Active() && !Lista.IsEmpty() && Lista.RecNo() >= 0 &&
               Lista.FieldIndex(QStringLiteral("NFS_IDNFSAIDA")) >= 0;
    if (!n.Existe)
        return n;
    n.Situacao = Valor("NFS_SITUACAO");
    const QVariant lote = Lista.Value(QStringLiteral("NFS_NFE_LOTE"));
    n.Lote = lote.isNull() ? QString() : lote.toString().trimmed();
    // A null status also converts to 0, so PossuiStatus keeps a missing status apart from a stored
    // zero.
    const QVariant status = Lista.Value(QStringLiteral("NFS_NFE_STATUS_CODIGO"));
    n.PossuiStatus = !status.isNull();
    n.Status = status.toInt();
    n.Protocolo = Valor("NFS_NFE_PROTOCOLO");
    n.APrazo = Valor("NFS_APRAZO");
    n.TemXML = Lista.Value(QStringLiteral("TEM_XML")).toInt() == 1;
    return n;
}

int TfrmNFSaidaManutencao::QuantidadeSelecionada() const {
    return gridDados->QuantidadeSelecionada();
}

// Reports by exception and shows no message itself, so the caller has to handle it. With a maximum
// of 1, two selected notes throw, while one or none pass.
void TfrmNFSaidaManutencao::LimitarSelecao(int Maximo) const {
    if (QuantidadeSelecionada() > Maximo)
        throw platform::db::DbError(
            QString::fromUtf8("opção permitida para até %1 nota(s) fiscal(is).").arg(Maximo));
}

// The document is read from the database on demand, since the list carries just the TEM_XML flag.
// The result is empty when no note is focused.
QString TfrmNFSaidaManutencao::XMLNotaSelecionada() const {
    QString xml;
    if (NotaFocada().Existe)
        LerXMLNFSaida(Valor("NFS_SERIE").toInt(), Valor("NFS_IDNFSAIDA").toInt(), xml, FDefinicao);
    return xml;
}

QString TfrmNFSaidaManutencao::XMLEventoSelecionado() const {
    if (!qryEventos.Active() || qryEventos.IsEmpty() || qryEventos.RecNo() < 0)
        return {};
    const QVariant v = qryEventos.Value(QStringLiteral("XML"));
    // The column holds bytes, which are decoded as UTF-8; a null value gives an empty string.
    return v.isNull() ? QString() : QString::fromUtf8(v.toByteArray());
}

bool TfrmNFSaidaManutencao::Direito(TAcaoCadastroSimples Acao) const {
    return PermiteAcaoCadastro(Acao);
}

// Brings the events tab in line with the focused note, then refreshes the commands. The events
// table is filled or closed before the grid and buttons are updated, because EventoAlterado reads
// that table.
void TfrmNFSaidaManutencao::RegistroAlterado() {
    if (FCarregando || FDestruindo || !gridEventos)
        return;
    const TNotaListaNFSaida nota = NotaFocada();
    if (nota.Existe) {
        CarregarEventosNFSaida(qryEventos, Valor("NFS_SERIE").toInt(),
                               Valor("NFS_IDNFSAIDA").toInt(), FDefinicao);
        edEventoNumero->setText(
            QStringLiteral("%1").arg(Valor("NFS_IDNFSAIDA").toInt(), 9, 10, QLatin1Char('0')));
        edEventoSerie->setText(
            QStringLiteral("%1").arg(Valor("NFS_SERIE").toInt(), 3, 10, QLatin1Char('0')));
        QString chave;
        const QString digitos = Valor("NFS_NFE_CHAVE");
        // Splits the key into groups of four for reading: 1234567890 becomes 1234 5678 90, with no
        // space in front of the first group.
        for (int i = 0; i < digitos.size(); i += 4)
            chave += (i ? QStringLiteral(" ") : QString()) + digitos.mid(i, 4);
        edEventoChave->setText(chave);
    } else {
        // Closing the table is what makes EventoAlterado disable the event buttons and clear the
        // observation.
        qryEventos.Close();
        edEventoNumero->clear();
        edEventoSerie->clear();
        edEventoChave->clear();
    }
    gridEventos->Recarregar();
    EventoAlterado();
    AtualizarAcoesNota();
}

void TfrmNFSaidaManutencao::EventoAlterado() {
    const bool evento = qryEventos.Active() && !qryEventos.IsEmpty() && qryEventos.RecNo() >= 0;
    for (QPushButton* b : {btnEventoSalvar, btnEventoImprimir, btnEventoVisualizar,
                           btnEventoSalvarPDF, btnEventoEnviarEmail})
        b->setEnabled(evento);
    memEventoObservacao->setPlainText(
        evento ? qryEventos.Value(QStringLiteral("OBSERVACAO")).toString() : QString());
}

// Collects the focused note, the user's rights and the NF-e setting, and lets the shared rules
// decide which commands apply. It has to run again whenever one of these changes or an embedded
// tab opens or closes.
void TfrmNFSaidaManutencao::AtualizarAcoesNota() {
    // The commands may not have been built yet when this is reached, so there is nothing to
    // update.
    if (!cad_Clonar)
        return;
    const TNotaListaNFSaida nota = NotaFocada();
    TDireitosListaNFSaida d;
    d.Incluir = Direito(TAcaoCadastroSimples::csIncluir);
    d.Editar = Direito(TAcaoCadastroSimples::csEditar);
    d.Excluir = Direito(TAcaoCadastroSimples::csExcluir);
    // The namespace is needed: without it the name would resolve to this member function, which
    // takes no arguments.
    const TAcoesListaNFSaida a = invoicing::AtualizarAcoesNota(nota, d, FUtilizaNFe);
    AtualizarAcoesCadastro(a.Novo, a.Editar, a.Excluir);
    cad_Editar->setToolTip(a.DicaEditar);
    cad_Editar->setStatusTip(a.DicaEditar);
    // While an embedded tab is showing, the list commands stay disabled even if the rules allow
    // them, so they cannot act on the note behind it.
    const bool lista = !CadastroExibido();
    cad_Clonar->setEnabled(lista && a.Clonar);
    nf_Cancelar->setEnabled(lista && a.Cancelar);
    btnImprimirDuplicata->setEnabled(lista && a.ImprimirDuplicatas);
    btnNFEletronicaConsultar->setEnabled(lista && a.Consultar);
    btnNFEspelhoVisualizar->setEnabled(lista && a.Espelho);
    btnNFeCarregarXMLArquivo->setEnabled(lista && a.CarregarXML);
    btnCopiarChaveAcesso->setEnabled(lista && a.CopiarChave);
    btnNFEletronicaEnviar->setEnabled(lista && a.Enviar);
    btnNFEletronicaVisualizar->setEnabled(lista && a.VisualizarDanfe);
    btnNFEletronicaImprimir->setEnabled(lista && a.ImprimirDanfe);
    btnNFEletronicaPDF->setEnabled(lista && a.GravarPDF);
    btnNFEletronicaEmail->setEnabled(lista && a.EnviarEmail);
    btnNFEletronicaSalvar->setEnabled(lista && a.GravarXML);
    btnNFEletronicaCartaCorrecao->setEnabled(lista && a.CartaCorrecao);
    for (QAction* x : {btnNFEletronicaStatus, btnNFEletronicaInutilizar, dxBarButton2})
        x->setEnabled(lista);
}

// ---- search and filters ----

bool TfrmNFSaidaManutencao::ExecutarBusca(const TFiltroManutencaoNFSaida& Filtro,
                                          bool PeriodoAplicadoPainel) {
    // Preparation works on a copy because the search text can change the criteria, leaving the
    // panel's filters as the user applied them.
    TFiltroManutencaoNFSaida copia = Filtro;
    const QString aviso =
        PrepararBuscaNFSaida(edBusca->text(), PeriodoAplicadoPainel, copia.Cliente, copia.Numero,
                             copia.Inicio, copia.Fim);
    // False covers both a refused search and a failed load, each already shown to the user.
    // AplicarFiltrosClick uses it to keep the panel open and the old filters in force.
    if (!aviso.isEmpty()) {
        TMensagemControl::ShowAviso(kTituloBusca, aviso);
        return false;
    }
    try {
        CarregarNotas(copia);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Busca"), platform::db::ErrorText(e));
        return false;
    }
    return true;
}

void TfrmNFSaidaManutencao::AplicarBuscaClick() {
    // Combines the typed search with the filters last applied; values edited in the panel but not
    // applied have no effect.
    ExecutarBusca(FFiltrosEspecificos, FPeriodoAplicado);
}

void TfrmNFSaidaManutencao::AlternarFiltrosClick() {
    // isHidden tells whether the panel itself was hidden, whereas isVisible would also be false
    // when a parent is not on screen.
    if (!pnFiltros->isHidden()) {
        CancelarFiltrosClick();
        return;
    }
    // The panel is refilled from the applied filters each time it opens, which drops edits
    // abandoned earlier.
    fraFiltro->Exibir({FFiltrosEspecificos.Cliente, FFiltrosEspecificos.Inicio.date(),
                       FFiltrosEspecificos.Fim.date()});
    MostrarPainelFiltros(cbxCliente);
}

void TfrmNFSaidaManutencao::LimparFiltrosClick() {
    // Clears the panel fields and nothing else; the list keeps its filter until the user applies
    // the panel.
    fraFiltro->Limpar();
}

void TfrmNFSaidaManutencao::AplicarFiltrosClick() {
    const framework::TFiltroClientePeriodo painel = fraFiltro->Valores();
    // Starts from the applied filters and overrides client and dates, so any other criteria carry
    // over.
    TFiltroManutencaoNFSaida f = FFiltrosEspecificos;
    f.Cliente = painel.Cliente;
    f.Inicio = InicioDoDia(painel.Inicio);
    f.Fim = InicioDoDia(painel.Fim);
    const QString aviso = ValidarFiltrosNFSaida(edBusca->text(), f.Cliente, f.Inicio, f.Fim);
    if (!aviso.isEmpty()) {
        TMensagemControl::ShowAviso(kTituloFiltros, aviso);
        return;
    }
    // The start date alone tells whether a period was chosen, and this is decided after validation
    // has accepted the pair of dates.
    const bool periodo = f.Inicio.isValid();
    if (!ExecutarBusca(f, periodo))
        return;
    // The filters are stored after the search succeeds, so a refusal or a database error leaves
    // the previous ones active.
    FFiltrosEspecificos = f;
    FPeriodoAplicado = periodo;
    btFiltros->setText(f.Cliente > 0 || periodo ? QStringLiteral("Filtros ativos")
                                                : QStringLiteral("Filtros"));
    pnFiltros->hide();
}

// ---- record commands ----

void TfrmNFSaidaManutencao::cad_NovoExecute() {
    if (!cad_Novo->isEnabled() || !Direito(TAcaoCadastroSimples::csIncluir))
        return;
    AbrirNota(true);
}

// Editing goes through a reload and, for a pending transmission, a consultation before the note
// opens. Each of these can change the note or the focus, so the conditions are checked again after
// them.
void TfrmNFSaidaManutencao::cad_EditarExecute() {
    if (!cad_Editar->isEnabled() || !NotaFocada().Existe)
        return;
    if (QuantidadeSelecionada() > 1) {
        TMensagemControl::ShowAviso(QStringLiteral("Editar"), kSelecioneUm);
        return;
    }
    // Refreshes the row so that the decision uses the stored state of the note and not what was
    // read when the list was loaded.
    RecarregarNotas();
    TNotaListaNFSaida nota = NotaFocada();
    if (!nota.Existe)
        return;
    // A transmission whose fiscal result is not confirmed holds the note back from editing; the
    // default answer to the question is the second button, so pressing Enter does not start a
    // consultation.
    if (LoteAguardaConferencia(nota.Lote, nota.Status, nota.PossuiStatus)) {
        if (TMensagemControl::ShowConfirmacaoComTitulo(
                QStringLiteral("Conferir envio antes de editar"),
                QString::fromUtf8(
                    "A tentativa de envio ainda não tem um resultado fiscal confirmado.\r\n"
                    "Para editar, primeiro consulte a situação. Se necessário, será oferecido o "
                    "reenvio do mesmo XML assinado.\r\nUma rejeição definitiva registrada libera "
                    "a correção. Autorização ou resultado incerto mantém a proteção.\r\n\r\n"
                    "Deseja consultar a situação agora?"),
                framework::MB_DEFBUTTON2) != framework::mrYes)
            return;
        btnNFEletronicaConsultarClick();
        // The earlier snapshot is out of date after the consultation, so it is taken again; if the
        // result is still pending, the note stays closed.
        nota = NotaFocada();
        if (!nota.Existe || LoteAguardaConferencia(nota.Lote, nota.Status, nota.PossuiStatus)) {
            TMensagemControl::ShowAviso(
                QString::fromUtf8("Edição ainda não liberada"),
                QString::fromUtf8("O resultado do envio continua pendente. O XML e o lote foram "
                                  "preservados para conferência."));
            return;
        }
    }
    // The reload refreshed the commands, so the button state now reflects the current note. The
    // right is checked separately from the button.
    if (!cad_Editar->isEnabled() || !Direito(TAcaoCadastroSimples::csEditar))
        return;
    AbrirNota(false);
}

void TfrmNFSaidaManutencao::AbrirNota(bool Novo) {
    // One embedded tab at a time: a second request is ignored while an editor or command tab is
    // open.
    if (FFicha || CadastroExibido())
        return;
    // A new note is opened with series and number 0; for an existing one both are read from the
    // focused row.
    int serie = 0, numero = 0;
    if (!Novo) {
        if (QuantidadeSelecionada() > 1) {
            TMensagemControl::ShowAviso(QStringLiteral("Editar"), kSelecioneUm);
            return;
        }
        if (!NotaFocada().Existe)
            return;
        serie = Valor("NFS_SERIE").toInt();
        numero = Valor("NFS_IDNFSAIDA").toInt();
    }
    auto* ficha = new TfrmNFSaidaCadastro(this, Novo, numero, serie, FDefinicao);
    // Set before the tab is shown, because the save callback and PodeFechar depend on it.
    FFicha = ficha;
    try {
        MostrarCadastro(
            ficha, [this] { GravarNotaAberta(); }, [this] { FecharNotaAberta(); });
    } catch (...) {
        // The pointer is cleared first so that nothing reached while closing can use the editor
        // about to be deleted; the error then continues to the caller.
        FFicha = nullptr;
        EncerrarCadastro();
        delete ficha;
        throw;
    }
    AtualizarAcoesNota();
}

// Saves through the editor and closes it just when a number comes back. Refusals and failures
// leave it open with the data typed so far.
void TfrmNFSaidaManutencao::GravarNotaAberta() {
    if (!FFicha)
        return;
    // The right needed depends on the kind of note: including for a new one, editing for an
    // existing one.
    if (!Direito(FFicha->CadNovo() ? TAcaoCadastroSimples::csIncluir
                                   : TAcaoCadastroSimples::csEditar))
        return;
    std::optional<int> numero;
    try {
        // The handlers below run from specific to general, since the first match wins. A cancelled
        // save is silent, an undetermined one gets its own warning, and the rest is shown as a
        // validation message in the editor.
        numero = FFicha->Gravar();
    } catch (const framework::EAbort&) {
        return;
    } catch (const EGravacaoNFSaidaIndeterminada& e) {
        TMensagemControl::ShowAviso(QString::fromUtf8("Gravação da nota"), e.Mensagem());
        return;
    } catch (const platform::base::EErro& e) {
        FFicha->AvisarValidacao(e.Mensagem());
        return;
    } catch (const std::exception& e) {
        FFicha->AvisarValidacao(platform::db::ErrorText(e));
        return;
    }
    // An empty result means that nothing was saved, so the editor stays open without a further
    // message.
    if (!numero)
        return;
    // The series must be read from the draft before the editor is closed, because it is half of
    // the key used to focus the saved note.
    const int serie =
        FFicha->Edicao().Rascunho().FCabecalho.Value(QStringLiteral("NFS_SERIE")).toInt();
    FFicha = nullptr;
    EncerrarCadastro();
    // Loads under the current filter and focuses the saved note, reading further batches if it
    // lies beyond the first.
    CarregarNotas(FFiltro, serie, *numero);
}

// Closes without reloading, as nothing was saved; the commands are refreshed because the list is
// active again.
void TfrmNFSaidaManutencao::FecharNotaAberta() {
    FFicha = nullptr;
    EncerrarCadastro();
    AtualizarAcoesNota();
}

// Deletes one note per call, after confirmation. The three checks at the top cover the button
// state, an empty selection and the absence of a focused row.
void TfrmNFSaidaManutencao::cad_ExcluirExecute() {
    if (!cad_Excluir->isEnabled() || QuantidadeSelecionada() == 0 || !NotaFocada().Existe)
        return;
    if (!Direito(TAcaoCadastroSimples::csExcluir))
        return;
    if (QuantidadeSelecionada() > 1) {
        TMensagemControl::ShowAviso(QStringLiteral("Excluir"), kSelecioneUm);
        return;
    }
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Excluir"), QStringLiteral("Deseja excluir a nota fiscal selecionada?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    try {
        // An undetermined outcome is told apart from a plain error, since the note may or may not
        // be gone. Both return without reloading the list.
        ExcluirNFSaida(Valor("NFS_SERIE").toInt(), Valor("NFS_IDNFSAIDA").toInt(), FDefinicao);
    } catch (const EGravacaoNFSaidaIndeterminada& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Excluir"), e.Mensagem());
        return;
    } catch (const std::exception& e) {
        TMensagemControl::ShowErroComTitulo(QStringLiteral("Erro ao excluir a nota fiscal"),
                                            platform::db::ErrorText(e));
        return;
    }
    // Loads without a note to focus, since the focused one has just been deleted.
    CarregarNotas(FFiltro);
}

void TfrmNFSaidaManutencao::cad_ClonarClick() {
    if (!cad_Clonar->isEnabled() || !Direito(TAcaoCadastroSimples::csIncluir))
        return;
    // More than one selected note throws here, outside the try block, so the message is left to
    // the caller.
    LimitarSelecao(1);
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QString::fromUtf8("Criar Cópia"),
            QString::fromUtf8("%1, deseja realmente criar uma cópia da NF selecionada?")
                .arg(framework::UsuarioSessao().Nome()),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    try {
        ClonarNFSaida(Valor("NFS_SERIE").toInt(), Valor("NFS_IDNFSAIDA").toInt(), FDefinicao);
    } catch (const framework::EAbort&) {
        return;
    } catch (const EGravacaoNFSaidaIndeterminada& e) {
        TMensagemControl::ShowAviso(QString::fromUtf8("Criar cópia"), e.Mensagem());
        return;
    } catch (const std::exception& e) {
        const QString texto = platform::db::ErrorText(e);
        // A cancelled operation can also arrive as an ordinary error known just by its text, so
        // the comparison ignores case and the cancellation stays silent.
        if (texto.toUpper().contains(QStringLiteral("OPERATION ABORTED")))
            return;
        // Other failures go on to the caller as a DbError with readable text, unlike deletion,
        // which shows its own message.
        throw platform::db::DbError(texto);
    }
    // The focus returns to the note that was copied, not to the copy.
    RecarregarNotas();
}

void TfrmNFSaidaManutencao::btnNFEspelhoVisualizarClick() {
    if (!NotaFocada().Existe)
        return;
    // Espelho and Exibir take the number before the series, the reverse of the order used by the
    // storage functions in this class.
    const int numero = Valor("NFS_IDNFSAIDA").toInt();
    const int serie = Valor("NFS_SERIE").toInt();
    if (Servicos().Espelho)
        Servicos().Espelho(numero, serie);
    else
        TfrmPreviaEspelhoNFSaida::Exibir(numero, serie);
}

// Opens a report through the registered hook; without one, the user is told that the screen is
// unavailable and nothing else happens.
void TfrmNFSaidaManutencao::RelatorioClick(const QString& Classe, const QString& Menu,
                                           const QString& Legenda) {
    if (Servicos().Relatorio) {
        Servicos().Relatorio(Classe, Menu, Legenda);
        return;
    }
    TMensagemControl::ShowInformacao(
        Legenda,
        QString::fromUtf8("A tela “%1” ainda não está disponível nesta versão.").arg(Legenda));
}

// ---- the embedded tabs of the commands ----

void TfrmNFSaidaManutencao::AbrirAba(framework::TfrmBasicaCadastroAba* Aba,
                                     std::function<void()> Salvar) {
    FAba = Aba;
    // A refusal or failure of the tab's operation is shown and keeps the tab open.
    auto salvar = [Salvar = std::move(Salvar)] {
        try {
            Salvar();
        } catch (const framework::EAbort&) {
        } catch (const std::exception& e) {
            // The wait notice is closed before the error appears, since the operation was
            // interrupted before it could close the notice itself.
            TMensagemControl::FecharAguardar();
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    };
    try {
        MostrarCadastro(Aba, std::move(salvar), [this] { FecharAba(); });
    } catch (...) {
        // Same order as in AbrirNota: forget the pointer, end the embedded display, delete the
        // tab, then pass the error on.
        FAba = nullptr;
        EncerrarCadastro();
        delete Aba;
        throw;
    }
    AtualizarAcoesNota();
}

// Counterpart of AbrirAba. The commands are updated last, because they stay disabled for as long
// as CadastroExibido reports an open tab.
void TfrmNFSaidaManutencao::FecharAba() {
    FAba = nullptr;
    EncerrarCadastro();
    AtualizarAcoesNota();
}

}  // namespace invoicing
