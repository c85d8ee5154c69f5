/*
 * Runs the MDF-e list window: it loads manifests by number or by period into Lista and turns
 * toolbar and menu clicks into operations on the current row. Loads go through Carregar, which
 * remembers the search in use and ends in AtualizarAcoes, where one state snapshot decides which
 * commands are enabled. Command handlers test the same rules again through Permitido, then open a
 * tab, consult the authority or write files, and list again once stored data has changed. An open
 * tab, or the delayed query that follows a cancellation, makes EstadoAtual report the list as not
 * free.
 */
#include "transport/mdfe/telas/ui/frm_mdfe_manutencao.h"

#include "transport/mdfe/telas/ui/frm_mdfe_cadastro.h"

#include "framework/common/core/basico.h"
#include "framework/forms/ui/barra_comandos_lista.h"
#include "framework/forms/ui/cores_situacao_lista.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/base/date_time.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "transport/mdfe/emission/core/autorizacao_mdfe.h"
#include "transport/mdfe/emission/store/composicao_envio_mdfe.h"
#include "transport/mdfe/emission/store/dm_mdfe.h"
#include "transport/mdfe/emission/store/retornos_mdfe.h"
#include "transport/mdfe/emission/ui/frm_mdfe_eventos.h"
#include "transport/mdfe/library/core/manifestos.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/store/operacoes_mdfe_firedac.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_documentos_cadastro.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_seguros.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_unidades.h"
#include "transport/shared/telas/ui/aba_cadastro_transporte.h"

#include <QAction>
#include <QColor>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

namespace transport {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
namespace t = textos_lista_mdfe;

namespace {

// The legend's colours in its order, with the situations whose rows take each (the open ones
// keep the grid's own).
using framework::TCorSituacao;
// The first text holds one letter for each situation, so "EF" gives an "F" row the same green as
// an "E" row. Rows and legend both read this array, which keeps them in agreement.
const TCorSituacao kCores[] = {{"", QColor(0, 91, 159), "Abertos"},
                               {"EF", QColor(23, 100, 71), "Autorizados"},
                               {"D", QColor(128, 0, 128), "Denegados"},
                               {"C", QColor(171, 40, 54), "Cancelados"}};
const QString kTituloMDFe = QStringLiteral("MDF-e");
const QString kNaoLocalizado = QString::fromUtf8(
    "A SEFAZ não localizou o MDF-e. Confira a chave e a situação antes de enviar.");

QString NomeUsuario() {
    return framework::UsuarioSessao().Nome();
}

// Ends the running command by throwing, so callers need no return after it; the handler set by
// LigarComando shows the text.
[[noreturn]] void Recusar(const QString& texto) {
    throw platform::base::ERecusa(texto);
}

bool Sim(framework::TModalResult r) {
    return r == framework::mrYes;
}

// The user's "Sim" to the question of the title, addressed by name, "Não" the default.
bool Confirma(const QString& Pergunta, const QString& Titulo) {
    // The question must contain %1, which receives the user's name.
    return Sim(TMensagemControl::ShowCaixa(Pergunta.arg(NomeUsuario()), Titulo,
                                           framework::MB_PERGUNTA_NAO_PADRAO));
}

// A tab of the list opened by its Abrir with the arguments; none is left when that fails.
template <class Aba, class... Argumentos>
Aba* AbrirAba(QWidget* pai, Argumentos&&... Args) {
    // The unique_ptr owns the tab only while Abrir may throw; after release its lifetime belongs
    // to the Qt parent.
    auto aba = std::make_unique<Aba>(pai);
    aba->Abrir(std::forward<Argumentos>(Args)...);
    return aba.release();
}

// The start of the default period that ends on Fim.
QDate InicioDoPeriodoPadrao(const QDate& Fim) {
    // InicioPeriodoPadrao works on TDateTime values, so the date goes in as midnight of Fim and
    // only the date part of the result is kept.
    return platform::base::TDateTimeToDateTime(
               framework::InicioPeriodoPadrao(
                   platform::base::DateTimeToTDateTime(QDateTime(Fim, QTime(0, 0)))))
        .date();
}

// The list's own commands, in the order they are made: the member, the command (its button's
// texts and the rule that enables it) and what its button runs.
struct TComandoLista {
    // Pointers to members let one table drive the creation, the enabling and the connection of
    // each command.
    QAction* TfrmMDFeManutencao::*Acao;
    TComandoMDFe Comando;
    void (TfrmMDFeManutencao::*Clique)();
};

using F = TfrmMDFeManutencao;
// A new row here is enough for creating, enabling and connecting a command; its place on a bar or
// menu is still set by hand in ConstruirComandos.
const TComandoLista kComandos[] = {
    {&F::cad_Clonar, TComandoMDFe::Clonar, &F::ClonarClick},
    {&F::btnDocumentos, TComandoMDFe::Documentos, &F::DocumentosClick},
    {&F::btnUnidadesTransporte, TComandoMDFe::UnidadesTransporte, &F::UnidadesTransporteClick},
    {&F::btnUnidadesCarga, TComandoMDFe::UnidadesCarga, &F::UnidadesCargaClick},
    {&F::btnSeguros, TComandoMDFe::Seguros, &F::SegurosClick},
    {&F::btnEnviar, TComandoMDFe::Enviar, &F::EnviarClick},
    {&F::btnEncerrar, TComandoMDFe::Encerrar, &F::EncerrarClick},
    {&F::btnCancelar, TComandoMDFe::Cancelar, &F::CancelarClick},
    {&F::btnVisualizar, TComandoMDFe::Visualizar, &F::VisualizarClick},
    {&F::btnImprimir, TComandoMDFe::Imprimir, &F::ImprimirClick},
    {&F::btnGerarPDF, TComandoMDFe::GerarPDF, &F::GerarPDFClick},
    {&F::btnSalvarXML, TComandoMDFe::SalvarXML, &F::SalvarXMLClick},
    {&F::btnConsultar, TComandoMDFe::Consultar, &F::ConsultarClick},
};

}  // namespace

TfrmMDFeManutencao::TfrmMDFeManutencao(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaManutencao(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmMDFeManutencao"));
    setWindowTitle(t::kCaption);
    gridDados->DefinirColunas({{"ID_MDFE", QString::fromUtf8("Número"), 80},
                               {"ID_SERIE", QString::fromUtf8("Série"), 60},
                               {"DATAHORA_EMISSAO", QString::fromUtf8("Data Hora Emissão"), 140},
                               {"XML_CHAVE", QStringLiteral("Chave MDF-e"), 330},
                               {"SITUACAO", QString::fromUtf8("Situação"), 110}});
    // SalvarXMLClick works on all the marked rows. Commands for a single manifest read the current
    // record, and some of them first check Selecionados.
    DefinirSelecaoMultipla(true);
    // Only the issue date is formatted here: 5 March 2024 at 14:07 shows as "05/03/2024 14:07:00",
    // and a null date as one space. Other fields return a null string.
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) -> QString {
        if (Lista.FieldDef(Campo).name == QLatin1String("DATAHORA_EMISSAO"))
            return v.isNull() ? QStringLiteral(" ")
                              : v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        return QString();
    });
    framework::ColorirPorSituacao(*gridDados, Lista, QStringLiteral("ID_SITUACAO"), kCores);
    // Has to run before the grid signals are connected, because AtualizarAcoes dereferences the
    // action of each row in kComandos.
    ConstruirComandos();
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmMDFeManutencao>>(*this));
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
    connect(gridDados, &platform::ui::TGradeDados::selecaoAlterada, this,
            [this] { AtualizarAcoes(); });
}

TfrmMDFeManutencao::~TfrmMDFeManutencao() {
    // A grid signal that arrives during teardown then makes AtualizarAcoes return at once, before
    // it touches the list or the actions.
    FDestruindo = true;
}

void TfrmMDFeManutencao::ConstruirComandos() {
    for (const TComandoLista& c : kComandos) {
        const TBotaoComandoMDFe& b = BotaoComandoMDFe(c.Comando);
        const QString texto = QString::fromUtf8(b.Texto);
        const QString dica = QString::fromUtf8(b.Dica);
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(b.Nome));
        // A hint may hold two texts split by a bar: "Enviar|Envia o MDF-e" gives barra = 6, the
        // tooltip "Enviar" and the status text "Envia o MDF-e". Without a bar the button's own
        // text is the tooltip and the whole hint goes to the status line.
        const qsizetype barra = dica.indexOf(QLatin1Char('|'));
        a->setToolTip(barra < 0 ? texto : dica.left(barra));
        a->setStatusTip(barra < 0 ? dica : dica.mid(barra + 1));
        // Stays disabled until AtualizarAcoes has a state to judge it by.
        a->setEnabled(false);
        this->*c.Acao = a;
    }

    // The toolbar: after the base's record commands the copy; the manifest's details; refresh
    // and export; "Marcar Tudo" with the fiscal commands; the print and the files.
    BarraFerramenta->insertAction(cad_Atualizar, cad_Clonar);
    // Each insertion lands directly before cad_Atualizar, so the order of these calls is the order
    // on the bar.
    BarraFerramenta->insertSeparator(cad_Atualizar);
    for (QAction* a : {btnDocumentos, btnUnidadesTransporte, btnUnidadesCarga, btnSeguros})
        BarraFerramenta->insertAction(cad_Atualizar, a);
    BarraFerramenta->insertSeparator(cad_Atualizar);
    // The fiscal commands and the prints on the bar's second row: one row of text buttons does
    // not hold them all at 1366 pixels.
    BarraFiscal = framework::SegundaBarraFerramenta(*this);
    for (QAction* a : {btnEnviar, btnEncerrar, btnCancelar})
        BarraFiscal->addAction(a);
    BarraFiscal->addSeparator();
    for (QAction* a : {btnVisualizar, btnImprimir, btnGerarPDF, btnSalvarXML})
        BarraFiscal->addAction(a);
    const QList<QAction*> utilitarios = men_Utilitario->actions();
    // A null anchor makes insertAction append, so the query command comes first in the menu
    // whether or not the base has already filled it.
    QAction* primeira = utilitarios.isEmpty() ? nullptr : utilitarios.first();
    men_Utilitario->insertAction(primeira, btnConsultar);
    men_Utilitario->insertSeparator(primeira);

    lbLegenda = new QLabel(this);
    lbLegenda->setObjectName(QStringLiteral("lbLegenda"));
    lbLegenda->setTextFormat(Qt::RichText);
    QStringList legenda;
    // Each entry is a coloured square with its caption; QColor(0, 91, 159), for example, is
    // written as "#005b9f".
    for (const TCorSituacao& c : kCores)
        legenda << QStringLiteral("<span style=\"color:%1\">&#9632; %2</span>")
                       .arg(c.Cor.name(), QLatin1String(c.Legenda));
    lbLegenda->setText(legenda.join(QStringLiteral("&nbsp;&nbsp;")));
    if (lbStatusMensagem && lbStatusMensagem->parentWidget() &&
        lbStatusMensagem->parentWidget()->layout())
        lbStatusMensagem->parentWidget()->layout()->addWidget(lbLegenda);

    // Every command's failure reaches the message service; the wait window never stays open.
    for (const TComandoLista& c : kComandos)
        LigarComando(this->*c.Acao, [this, f = c.Clique] { (this->*f)(); });
}

void TfrmMDFeManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                               bool PodeExportar) {
    // The base takes the rights first, because the load at the end enables commands according to
    // PermiteAcaoCadastro.
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    ConfigurarExportacao(QStringLiteral("MDF-e"), PodeExportar);
    ConfigurarBusca(
        QStringLiteral("Buscar pelo número do MDF-e"),
        {framework::TCampoBusca::Criar(QStringLiteral("ID_MDFE"), QString::fromUtf8("Número"),
                                       framework::TModoBusca::bmInteiroExato, QString(), true)},
        false, true, [this](const QString& Texto, const QStringList& Valores) {
            // Typed text wins; when it is blank the first field value is used, and value(0) gives
            // an empty string if there are no values.
            BuscarNumero(Texto.trimmed().isEmpty() ? Valores.value(0) : Texto);
        });
    FFim = QDate::currentDate();
    FInicio = InicioDoPeriodoPadrao(FFim);
    ConfigurarPeriodo(
        edPeriodoInicio, edPeriodoFim, FInicio, FFim, nullptr, {QStringLiteral("DATAHORA_EMISSAO")},
        0, [this](const QDate& Inicio, const QDate& Fim) { AplicarPeriodoMDFe(Inicio, Fim); });
    // The first load has no number search, and the last two zeros mean there is no earlier row to
    // return to.
    Carregar(0, FInicio, FFim, 0, 0);
}

QVariant TfrmMDFeManutencao::Valor(const char* Campo) const {
    // A closed or empty list, no current record or an unknown field all give an invalid QVariant,
    // which callers then read as 0 or as empty text. The field is looked up only after the list is
    // known to be open.
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0 ||
        Lista.FieldIndex(QLatin1String(Campo)) < 0)
        return {};
    return Lista.Value(QLatin1String(Campo));
}

QString TfrmMDFeManutencao::Texto(const char* Campo) const {
    const QVariant v = Valor(Campo);
    // Columns that arrive as bytes are decoded as UTF-8, so callers read XML texts and short codes
    // through the same method.
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

void TfrmMDFeManutencao::Carregar(int NumeroBusca, const QDate& Inicio, const QDate& Fim,
                                  int NumeroAtual, int SerieAtual) {
    // The load comes before the assignments below: if it throws, FNumero, FInicio and FFim still
    // describe the last search that worked.
    CarregarListaMDFe(Lista, NumeroBusca, InicioPeriodoMDFe(Inicio), FimPeriodoMDFe(Fim),
                      FDefinicao);
    FNumero = NumeroBusca;
    FInicio = Inicio;
    FFim = Fim;
    // During a number search the window shows no period as applied, yet the dates stay in FInicio
    // and FFim for later loads.
    if (NumeroBusca > 0)
        IndicarPeriodoAplicado({}, {});
    else
        IndicarPeriodoAplicado(Inicio, Fim);
    gridDados->Recarregar();
    // Locate moves the record in Lista, and the second Recarregar brings the grid to it. If the
    // manifest is no longer in the result, the list stays where the load left it. Number and
    // series are matched together, as the number alone does not identify a manifest.
    if (NumeroAtual > 0 && Lista.Locate({QStringLiteral("ID_MDFE"), QStringLiteral("ID_SERIE")},
                                        {NumeroAtual, SerieAtual}))
        gridDados->Recarregar();
    AtualizarAcoes();
}

void TfrmMDFeManutencao::Listar() {
    // Repeats the last search and tries to stay on the same manifest.
    Carregar(FNumero, FInicio, FFim, Numero(), Serie());
}

void TfrmMDFeManutencao::BuscarNumero(const QString& Texto) {
    // The text is converted before anything changes, and the dates in use are passed on so that
    // the period outlives the number search.
    const int numero = NumeroBuscaMDFe(Texto);
    Carregar(numero, FInicio, FFim, Numero(), Serie());
}

void TfrmMDFeManutencao::AplicarPeriodoMDFe(const QDate& Inicio, const QDate& Fim) {
    // Rejects by throwing, so it must precede the load: a refused period leaves the list and the
    // remembered dates untouched.
    ConferirPeriodoMDFe(Inicio, Fim);
    Carregar(FNumero, Inicio, Fim, Numero(), Serie());
}

void TfrmMDFeManutencao::AplicarPeriodo() {
    // The period's own check (the base's speaks of two dates in general).
    AplicarPeriodoMDFe(edPeriodoInicio->Data(), edPeriodoFim->Data());
}

void TfrmMDFeManutencao::AplicarFiltrosClick() {
    // The failure is caught here so that CancelarFiltrosClick runs only once the new period is in
    // use.
    try {
        AplicarPeriodo();
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    CancelarFiltrosClick();
}

void TfrmMDFeManutencao::LimparFiltrosClick() {
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
    // Today is read once, so that the edit fields and the load get the same dates even around
    // midnight. The number search is dropped, but the current manifest is kept if the default
    // period still contains it.
    const QDate hoje = QDate::currentDate();
    const QDate inicio = InicioDoPeriodoPadrao(hoje);
    edPeriodoFim->DefinirData(hoje);
    edPeriodoInicio->DefinirData(inicio);
    edBusca->clear();
    Carregar(0, inicio, hoje, Numero(), Serie());
}

TEstadoListaMDFe TfrmMDFeManutencao::EstadoAtual() const {
    // The buttons and Permitido both use this snapshot, so what is enabled and what may run follow
    // one set of rules.
    TEstadoListaMDFe e;
    // An open tab and the wait after a cancellation both hold the list.
    e.Livre = !CadastroExibido() && !FAguardandoConsulta;
    e.Selecionado = Lista.Active() && Numero() > 0;
    e.Situacao = Texto("ID_SITUACAO").trimmed();
    e.Chave = Texto("XML_CHAVE").trimmed();
    // These details come from the last AtualizarAcoes and are not read again here, so they are as
    // recent as the last focus change, selection or load.
    e.Descarregamentos = FDetalhes.Descarregamentos;
    e.CTeLocal = FDetalhes.CTeLocal;
    e.NFeLocal = FDetalhes.NFeLocal;
    e.UnidadesCTe = FDetalhes.UnidadesCTe;
    e.UnidadesNFe = FDetalhes.UnidadesNFe;
    e.DireitoIncluir = PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir);
    e.DireitoEditar = PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar);
    e.DireitoExcluir = PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir);
    return e;
}

void TfrmMDFeManutencao::AtualizarAcoes() {
    if (FDestruindo)
        return;
    // Cleared first, so that a row in another situation, or a failed read, never keeps the details
    // of the row shown before.
    FDetalhes = {};
    const int numero = Lista.Active() ? Numero() : 0;
    // The details are read from storage only for situation "A"; for other rows moving through the
    // list costs no extra read.
    if (numero > 0 && Texto("ID_SITUACAO").trimmed() == QLatin1String("A")) {
        try {
            FDetalhes = LerDetalhesListaMDFe(numero, Serie(), FDefinicao);
        } catch (const std::exception& e) {
            // This method also runs from grid signals, so a failed read is shown as a state text
            // instead of being thrown, and the commands are then judged with empty details.
            ExibirEstado(platform::db::ErrorText(e));
        }
    }
    const TEstadoListaMDFe e = EstadoAtual();
    // The base owns the three record buttons and receives their states in one call; the list's own
    // commands are set in the loop below.
    AtualizarAcoesCadastro(ComandoMDFeHabilitado(TComandoMDFe::Novo, e),
                           ComandoMDFeHabilitado(TComandoMDFe::Editar, e),
                           ComandoMDFeHabilitado(TComandoMDFe::Excluir, e));
    for (const TComandoLista& c : kComandos)
        (this->*c.Acao)->setEnabled(ComandoMDFeHabilitado(c.Comando, e));
    cad_Atualizar->setEnabled(ComandoMDFeHabilitado(TComandoMDFe::Atualizar, e));
}

int TfrmMDFeManutencao::Selecionados() const {
    // The current row counts as selected while no row is marked (a refreshed list).
    const int marcados = gridDados->QuantidadeSelecionada();
    return marcados > 0 ? marcados : (Lista.Active() && Numero() > 0 ? 1 : 0);
}

bool TfrmMDFeManutencao::Permitido(TComandoMDFe Comando) const {
    // The button's state is no right: the state and the right are checked here again.
    return ComandoMDFeHabilitado(Comando, EstadoAtual());
}

TdMDFe& TfrmMDFeManutencao::SessaoFiscal() {
    // Created on first use and then kept, so settings and loaded manifests carry over from one
    // command to the next. That is why the print and PDF commands configure it again and
    // CarregarDAMDFe clears it.
    if (!FSessaoFiscal)
        FSessaoFiscal = CriarModuloMDFe();
    return *FSessaoFiscal;
}

bool TfrmMDFeManutencao::PodeFechar() const {
    // The delayed query still needs this window and its current row, so closing waits for it
    // before the base's own rules apply.
    if (FAguardandoConsulta)
        return false;
    return framework::TfrmBasicaManutencao::PodeFechar();
}

QString TfrmMDFeManutencao::OrientacaoFechamento() const {
    // Tests the same condition as PodeFechar, so that the text explains the refusal actually
    // given.
    if (FAguardandoConsulta)
        return QString::fromUtf8("Aguarde a consulta da situação do MDF-e cancelado.");
    return framework::TfrmBasicaManutencao::OrientacaoFechamento();
}

// ---- record commands ----

void TfrmMDFeManutencao::NovoClick() {
    if (!Permitido(TComandoMDFe::Novo))
        return;
    // Zero for number and series asks the tab for a new manifest.
    AbrirCadastro(0, 0);
}

void TfrmMDFeManutencao::EditarClick() {
    if (Selecionados() != 1 || !Permitido(TComandoMDFe::Editar))
        return;
    AbrirCadastro(Numero(), Serie());
}

void TfrmMDFeManutencao::AbrirCadastro(int NumeroMDFe, int SerieMDFe) {
    // The qualified call asks only the base whether the present tab may go; the wait after a
    // cancellation is already part of the state both callers checked.
    if (!framework::TfrmBasicaManutencao::PodeFechar())
        return;
    auto* aba = AbrirAba<TfrmMDFeCadastro>(this, NumeroMDFe, SerieMDFe, FDefinicao);
    // The callbacks may run after the tab is gone; QPointer then becomes null, which they can
    // test.
    QPointer<TfrmMDFeCadastro> p(aba);
    // After the save or the cancel the tab closes; a confirmed save (or CIOT link) lists again
    // on the manifest as its edit session holds it. A failing save leaves the tab open.
    const auto encerrar = [this, p] {
        // The saved flag, number and series are copied out before EncerrarCadastro, after which
        // the tab may no longer exist. For a new manifest the edit session is the only source of
        // the number here.
        const bool gravado = p && p->TemGravacaoConfirmada();
        const int numero = p && p->Edicao() ? p->Edicao()->Numero() : 0;
        const int serie = p && p->Edicao() ? p->Edicao()->Serie() : 0;
        EncerrarCadastro();
        if (gravado)
            Carregar(FNumero, FInicio, FFim, numero, serie);
        // Needed when nothing was saved, since Carregar has then not refreshed the commands.
        AtualizarAcoes();
    };
    MostrarCadastro(
        aba,
        [p, encerrar] {
            if (ExecutarNaAba(*p, [p] { p->Gravar(); }))
                encerrar();
        },
        [p, encerrar] {
            // A refusal by CloseQuery keeps the tab open with its edits.
            if (p && !p->CloseQuery())
                return;
            encerrar();
        });
    AtualizarAcoes();
    aba->FocarCampos();
}

void TfrmMDFeManutencao::AtualizarClick() {
    if (!Permitido(TComandoMDFe::Atualizar))
        return;
    Listar();
}

void TfrmMDFeManutencao::ExcluirClick() {
    // Tested before the permission, so that several marked rows get an explanation instead of a
    // silent return.
    if (Selecionados() > 1) {
        TMensagemControl::ShowInformacao(
            QStringLiteral("Excluir"),
            QStringLiteral("%1, selecione somente um Registro.").arg(NomeUsuario()));
        return;
    }
    if (!Permitido(TComandoMDFe::Excluir))
        return;
    if (!Confirma(QStringLiteral("%1, deseja realmente excluir o registro selecionado?"),
                  QStringLiteral("Excluir")))
        return;
    ExcluirMDFeEmAberto(Numero(), Serie(), FDefinicao);
    // The deleted manifest cannot be found again, so no row is asked for.
    Carregar(FNumero, FInicio, FFim, 0, 0);
}

void TfrmMDFeManutencao::ClonarClick() {
    if (Selecionados() != 1)
        Recusar(t::kApenasUmRegistro);
    if (!Permitido(TComandoMDFe::Clonar))
        return;
    if (!Confirma(QString::fromUtf8("%1, deseja realmente criar uma cópia do MDF-e selecionado?"),
                  QString::fromUtf8("Criar Cópia")))
        return;
    // The series is kept because the copy is looked up under the source's series with its own new
    // number.
    const int numero = Numero();
    const int serie = Serie();
    int copia = 0;
    try {
        copia = ClonarMDFe(numero, serie, FDefinicao);
    } catch (const EOperacaoMDFeIndeterminada&) {
        // The two specific kinds are passed on with their type intact; the general handler below
        // would turn them into a DbError.
        throw;
    } catch (const platform::base::ERecusa&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = platform::db::ErrorText(e);
        // An operation reported as aborted ends quietly, without a message or a new load; the
        // comparison ignores letter case.
        if (texto.toUpper().contains(QLatin1String("OPERATION ABORTED")))
            return;
        throw platform::db::DbError(texto);
    }
    Carregar(FNumero, FInicio, FFim, copia, serie);
}

// ---- details ----

void TfrmMDFeManutencao::DocumentosClick() {
    if (CadastroExibido() || !Permitido(TComandoMDFe::Documentos))
        return;
    const auto tipo = TipoDocumentoEmitenteMDFe(Valor("ID_TIPO_EMITENTE").toInt());
    // A null issuer type would read as 0 through toInt, so null is tested separately and is not
    // taken for a real type.
    if (!tipo || Valor("ID_TIPO_EMITENTE").isNull())
        return;
    platform::db::MemoryTable municipios;
    // Loaded before the tab is created, so a failure here leaves no half-open tab.
    CarregarDescarregamentosMDFe(municipios, Numero(), Serie(), FDefinicao);
    auto* aba = AbrirAba<TfrmMDFeDocumentosCadastro>(this, Numero(), Serie(), municipios, *tipo,
                                                     FDefinicao);
    QPointer<TfrmMDFeDocumentosCadastro> p(aba);
    MostrarCadastro(
        aba,
        [this, p] {
            // If Confirmar throws, the session is not ended and the tab stays open with what was
            // entered.
            p->Confirmar();
            p->EncerrarSessao();
            FecharAba();
        },
        [this, p] {
            if (p)
                p->EncerrarSessao();
            FecharAba();
        });
    // The commands of the list wait while the tab is open.
    AtualizarAcoes();
}

template <class Aba, class... Argumentos>
void TfrmMDFeManutencao::AbrirAbaDoManifesto(const Argumentos&... Args) {
    // The definition is passed last, so the Abrir of each tab used here must take number, series,
    // any extra arguments and then the definition.
    auto* aba = AbrirAba<Aba>(this, Numero(), Serie(), Args..., FDefinicao);
    // The empty confirm action means these tabs have only a way to close.
    MostrarCadastro(aba, {}, [this] { FecharAba(); });
    // The commands of the list wait while the tab is open.
    AtualizarAcoes();
}

template <class Aba>
void TfrmMDFeManutencao::AbrirUnidades(TComandoMDFe Comando) {
    // The tab class and the command arrive separately, so callers must pass a pair that belongs
    // together.
    if (CadastroExibido() || !Permitido(Comando))
        return;
    const auto tipo = TipoDocumentoEmitenteMDFe(Valor("ID_TIPO_EMITENTE").toInt());
    if (!tipo || Valor("ID_TIPO_EMITENTE").isNull())
        return;
    AbrirAbaDoManifesto<Aba>(*tipo);
}

void TfrmMDFeManutencao::UnidadesTransporteClick() {
    AbrirUnidades<TfrmMDFeUnidadeTransporte>(TComandoMDFe::UnidadesTransporte);
}

void TfrmMDFeManutencao::UnidadesCargaClick() {
    AbrirUnidades<TfrmMDFeUnidadeCarga>(TComandoMDFe::UnidadesCarga);
}

void TfrmMDFeManutencao::SegurosClick() {
    if (CadastroExibido() || !Permitido(TComandoMDFe::Seguros))
        return;
    AbrirAbaDoManifesto<TfrmMDFeSeguros>();
}

// ---- authorisation and situation ----

void TfrmMDFeManutencao::EnviarClick() {
    if (!Permitido(TComandoMDFe::Enviar)) {
        // Only a stored key is explained to the user; other reasons for a disabled send end
        // silently.
        if (!Texto("XML_CHAVE").trimmed().isEmpty() && !CadastroExibido())
            TMensagemControl::ShowAviso(kTituloMDFe, t::kChaveJaGravada);
        return;
    }
    if (!Sim(TMensagemControl::ShowConfirmacao(QStringLiteral("Deseja enviar o MDF-e selecionado?"),
                                               framework::MB_DEFBUTTON2)))
        return;
    TdMDFe& dm = SessaoFiscal();
    try {
        EnviarMDFe(dm, Numero(), Serie(), FDefinicao);
    } catch (const EAutorizacaoMDFe& e) {
        // A key stored before the failure disables the send: the list shows it.
        try {
            // An error in this refresh is swallowed so that the failure of the send itself is the
            // one shown.
            Listar();
        } catch (...) {
        }
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    // The list is refreshed before the document is displayed, so it already shows the new
    // situation if the display fails.
    Listar();
    MostrarDAMDFeAutorizado(dm);
    TMensagemControl::ShowInformacao(kTituloMDFe, QStringLiteral("MDF-e enviado com sucesso!"));
}

void TfrmMDFeManutencao::ConsultarClick() {
    if (!Permitido(TComandoMDFe::Consultar))
        return;
    const QString assinado = Texto("XML_STRING");
    const QString autorizado = Texto("XML_STRING_PROTOCOLO");
    // Both XML texts are plain strings, and the authorised one goes first here but last in
    // AvaliarConsultaMDFe, so a swap would compile unnoticed.
    const QString xml = XMLConsultaMDFe(autorizado, assinado);
    if (xml.trimmed().isEmpty())
        Recusar(t::kSemXMLConsulta);
    // Copied before the request, so that what follows is recorded for the manifest that was asked
    // about, whichever row is current by then.
    const int numero = Numero();
    const int serie = Serie();
    const QString chave = Texto("XML_CHAVE").trimmed();
    const QString situacao = Texto("ID_SITUACAO").trimmed();
    const TRespostaConsultaMDFe resposta = ConsultarSituacaoMDFe(xml);
    const TResultadoConsultaMDFe r =
        AvaliarConsultaMDFe(resposta, situacao, chave, assinado, autorizado);
    switch (r.Acao) {
        case TAcaoConsultaMDFe::acmGravarProtocolo:
        case TAcaoConsultaMDFe::acmGravarCancelamento:
            // The situation read before the request goes along with the result; the list is
            // refreshed before the message, so the user sees the new state behind it.
            RegistrarConsultaMDFe(numero, serie, situacao, r, FDefinicao);
            Listar();
            TMensagemControl::ShowInformacao(TituloConsultaMDFe(r),
                                             QStringLiteral("Chave de acesso: ") + resposta.Chave);
            return;
        case TAcaoConsultaMDFe::acmOferecerReenvio: {
            // Re-sending transmits to the authority: the edit right, as for the send.
            if (!PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar)) {
                TMensagemControl::ShowAviso(kTituloMDFe, kNaoLocalizado);
                return;
            }
            if (!Sim(TMensagemControl::ShowConfirmacao(
                    QString::fromUtf8("A SEFAZ não localizou o MDF-e. Deseja reenviar o XML "
                                      "assinado da chave %1?")
                        .arg(chave),
                    framework::MB_DEFBUTTON2)))
                return;
            try {
                // Sends the signed XML already stored, without building a new one. A failure is
                // shown and returns before Listar, leaving the list as it was.
                ReenviarMDFe(numero, serie, chave, assinado, FDefinicao);
            } catch (const std::exception& e) {
                TMensagemControl::ShowErro(platform::db::ErrorText(e));
                return;
            }
            Listar();
            TMensagemControl::ShowInformacao(kTituloMDFe,
                                             QString::fromUtf8("MDF-e autorizado após o reenvio."));
            return;
        }
        case TAcaoConsultaMDFe::acmSemAlteracao:
            // Code 217 gets the fixed "not located" warning; other codes show the text of the
            // answer together with its key.
            if (resposta.Retorno.Codigo == 217)
                TMensagemControl::ShowAviso(kTituloMDFe, kNaoLocalizado);
            else
                TMensagemControl::ShowErro(
                    QStringLiteral("Ocorreu o seguinte erro ao consultar MDF-e\r\n\r\n%1\r\n\r\n"
                                   "Chave de acesso:\r\n%2")
                        .arg(resposta.Mensagem, resposta.Chave));
            return;
    }
}

// ---- events ----

void TfrmMDFeManutencao::CancelarClick() {
    if (CadastroExibido() || !Permitido(TComandoMDFe::Cancelar))
        return;
    const QVariant protocolo = Valor("XML_PROCOCOLO_DATAHORA");
    const QDateTime momento = protocolo.toDateTime();
    // The clock can be replaced through Servicos; otherwise the system time is used for the hours
    // since the protocol.
    const QDateTime agora = Servicos().Agora ? Servicos().Agora() : QDateTime::currentDateTime();
    const qint64 horas = HorasDesdeProtocoloMDFe(momento, agora);
    const QString prazo = PerguntaPrazoCancelamentoMDFe(momento, horas);
    // An empty text means the deadline raises no question. Otherwise the user must answer "Sim"
    // here and again to the confirmation below.
    if (!prazo.isEmpty() &&
        !Sim(TMensagemControl::ShowCaixa(prazo, QStringLiteral("Prazo de cancelamento"),
                                         framework::MB_PERGUNTA_ERRO_NAO_PADRAO)))
        return;
    if (!Confirma(QStringLiteral("%1, deseja realmente cancelar o MDF-e selecionado ?"),
                  QStringLiteral("Cancelamento")))
        return;
    AbrirEvento(true);
}

void TfrmMDFeManutencao::EncerrarClick() {
    if (CadastroExibido() || !Permitido(TComandoMDFe::Encerrar))
        return;
    if (!Sim(TMensagemControl::ShowConfirmacao(
            QStringLiteral("%1, deseja realmente encerrar o MDF-e selecionado?").arg(NomeUsuario()),
            framework::MB_DEFBUTTON2)))
        return;
    AbrirEvento(false);
}

void TfrmMDFeManutencao::AbrirEvento(bool Cancelamento) {
    TfrmMDFeEventoBase* aba = nullptr;
    if (Cancelamento)
        aba = new TfrmMDFeCancelamento(this);
    else
        aba = new TfrmMDFeEncerramento(this);
    // The tab has no Abrir call here: its fields are filled from the current row, and
    // PrepararCampos must come after them.
    aba->FIDMDFe = Numero();
    aba->FSerie = Serie();
    aba->FChaveMDFe = Texto("XML_CHAVE").trimmed();
    aba->FProtocolo = Texto("XML_PROTOCOLO").trimmed();
    aba->FXML = Texto("XML_STRING_PROTOCOLO");
    aba->PrepararCampos();
    QPointer<TfrmMDFeEventoBase> p(aba);
    MostrarCadastro(
        aba,
        [this, p, Cancelamento] {
            // Confirmar is reached through the derived type, and the cast relies on the same flag
            // that chose the class above. A false result keeps the tab open.
            const bool feito = Cancelamento
                                   ? static_cast<TfrmMDFeCancelamento*>(p.data())->Confirmar()
                                   : static_cast<TfrmMDFeEncerramento*>(p.data())->Confirmar();
            if (!feito)
                return;
            FecharAba();
            if (!Cancelamento)
                return;
            // The authority's situation a moment later, the list held meanwhile.
            FAguardandoConsulta = true;
            // With the grid disabled the user cannot move to another row, so the later query reads
            // the manifest that was just cancelled.
            gridDados->setEnabled(false);
            AtualizarAcoes();
            // With the window as context, the timer's call is dropped if the window is destroyed
            // first.
            QTimer::singleShot(Servicos().EsperaConsultaMs, this, [this] {
                // Cleared before the query, because ConsultarClick checks Permitido, which would
                // still see the list as held.
                FAguardandoConsulta = false;
                gridDados->setEnabled(true);
                AtualizarAcoes();
                // The timer runs outside the handler set by LigarComando, so an exception must be
                // caught here and not escape into the event loop.
                try {
                    ConsultarClick();
                } catch (const std::exception& e) {
                    TMensagemControl::ShowErro(platform::db::ErrorText(e));
                }
            });
        },
        [this] { FecharAba(); });
    // The commands of the list wait while the tab is open.
    AtualizarAcoes();
}

// ---- DAMDFE and files ----

bool TfrmMDFeManutencao::CarregarDAMDFe(TdMDFe& dm) {
    auto& manifestos = dm.FxMDFe().Manifestos();
    // The session is shared, so a manifest left by an earlier command would otherwise be printed
    // along with this one.
    manifestos.Clear();
    const QString s = Texto("ID_SITUACAO").trimmed();
    auto& damdfe = dm.FxMDFeDAMDFeRL();
    damdfe.Cancelada = s == QLatin1String("C");
    damdfe.Encerrado = s == QLatin1String("F");
    // Cleared so that the protocol of a cancelled manifest printed earlier does not appear on this
    // one.
    damdfe.Protocolo.clear();
    bool carregado = false;
    try {
        // Unreadable XML and XML without a manifest both end as false, and each caller then words
        // its own message.
        carregado = manifestos.LoadFromString(Texto("XML_STRING_PROTOCOLO"));
    } catch (const std::exception&) {
        carregado = false;
    }
    return carregado && manifestos.Count() > 0;
}

void TfrmMDFeManutencao::Previa(TComandoMDFe Comando, bool Mostrar) {
    if (!Permitido(Comando))
        return;
    TdMDFe& dm = SessaoFiscal();
    dm.ConfigurarPrevia();
    auto& damdfe = dm.FxMDFeDAMDFeRL();
    damdfe.MostraPreview = Mostrar;
    if (!CarregarDAMDFe(dm))
        Recusar(t::kSemXMLDAMDFE);
    // Must follow CarregarDAMDFe, which sets Cancelada and empties Protocolo.
    if (damdfe.Cancelada)
        damdfe.Protocolo = Texto("XML_CANC_PROTOCOLO").trimmed();
    dm.FxMDFe().Manifestos().Imprimir();
}

void TfrmMDFeManutencao::SalvarNaPasta(TComandoMDFe Comando, const QString& Titulo,
                                       const QString& Falha,
                                       const std::function<QString(const QString&)>& Salvar) {
    // Salvar does the writing and returns the success text; by throwing it makes the message start
    // with Falha instead.
    if (!Permitido(Comando))
        return;
    auto& s = Servicos();
    const QString pasta =
        s.EscolherPasta ? s.EscolherPasta(Titulo) : QFileDialog::getExistingDirectory(this, Titulo);
    // An empty path means the user gave up the choice, so nothing is written and no message
    // appears.
    if (pasta.isEmpty())
        return;
    try {
        const QString texto = Salvar(pasta);
        TMensagemControl::ShowInformacao(QStringLiteral("Informação"), texto);
    } catch (const std::exception& e) {
        TMensagemControl::ShowCaixa(Falha + platform::db::ErrorText(e), QStringLiteral("Erro"),
                                    framework::MB_ICONERROR);
    }
}

void TfrmMDFeManutencao::GerarPDFClick() {
    SalvarNaPasta(
        TComandoMDFe::GerarPDF,
        QStringLiteral("Informe o diretorio onde deseja salvar o arquivo PDF:"),
        QStringLiteral("Ocorreu o seguinte erro ao tentar salvar as notas fiscais:\r\n"),
        [this](const QString& pasta) {
            TdMDFe& dm = SessaoFiscal();
            // Previa may have left the shared session set for a preview, so it is configured again
            // before the PDF is made.
            dm.Configurar();
            if (Selecionados() > 0) {
                // The number is padded to nine digits in the message: 123 appears as 000000123.
                if (!CarregarDAMDFe(dm))
                    throw platform::base::EErro(
                        QString::fromUtf8("Não foi possível ler o Manifesto número %1 selecionado.")
                            .arg(Numero(), 9, 10, QLatin1Char('0')));
                dm.FxMDFeDAMDFeRL().SetPathPDF(pasta);
                dm.FxMDFe().Manifestos().ImprimirPDF();
            }
            return QString::fromUtf8("Arquivo PDF salvo no diretório \"%1\"").arg(pasta);
        });
}

void TfrmMDFeManutencao::SalvarXMLClick() {
    SalvarNaPasta(TComandoMDFe::SalvarXML, QStringLiteral("Salvar notas fiscais"),
                  QStringLiteral("Ocorreu o seguinte erro ao tentar salvar:\r\n"),
                  [this](const QString& pasta) {
                      QVector<int> posicoes = gridDados->PosicoesSelecionadas();
                      // With no row marked the current one is used: record position 4 gives the
                      // list {4}. Positions start at 0, and a negative one means there is no
                      // current record.
                      if (posicoes.isEmpty() && Lista.RecNo() >= 0)
                          posicoes.append(Lista.RecNo());
                      const QStringList semXML = SalvarXMLsListaMDFe(Lista, posicoes, pasta);
                      QString texto =
                          QString::fromUtf8("Arquivo XML salvo no diretório \"%1\"").arg(pasta);
                      // Manifests without an authorised XML do not stop the others; their names
                      // are added to the success text, separated by commas.
                      if (!semXML.isEmpty())
                          texto += QStringLiteral("\r\n") + t::kSemXMLAutorizado +
                                   semXML.join(QStringLiteral(", "));
                      return texto;
                  });
}

}  // namespace transport
