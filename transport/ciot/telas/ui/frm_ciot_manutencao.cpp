/*
 * Lists the CIOT operations and runs commands on the current row. AbrirComDependencias stores the
 * services and loads the dataset; after that a change of the focused row reaches AtualizarAcoes,
 * which works out the buttons and their hints. Commands that talk to the operator check their
 * conditions, call a service, report the outcome and then use Recarregar to return to the same
 * operation. Opening and declaring go through an embedded tab instead, held in FFicha, and while
 * it is set the list's own commands stay off.
 */
#include "transport/ciot/telas/ui/frm_ciot_manutencao.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <exception>
#include <memory>

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"
#include "transport/ciot/envio/core/declaracao_ciot.h"
#include "transport/ciot/telas/core/lista_ciot.h"
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"
#include "transport/ciot/telas/ui/frm_ciot_evento_cadastro.h"

namespace transport {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;

namespace {

const QString kTitulo = QString::fromUtf8("Operações de Transporte (CIOT)");

// Read from the session at the moment of the call, so a service gets the user logged in when the
// command runs.
int UsuarioLogado() {
    return framework::UsuarioSessao().Codigo();
}

}  // namespace

TfrmCIOTManutencao::TfrmCIOTManutencao(QWidget* parent) : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmCIOTManutencao"));
    setWindowTitle(kTitulo);
    // The fields named here are those the grid shows, in this order. AtualizarAcoes also reads
    // REF_CREDENCIAL, which the dataset must supply although it has no column.
    gridDados->DefinirColunas(
        {{QStringLiteral("ID_OPERACAO"), QString::fromUtf8("Operação"), 80},
         {QStringLiteral("MODALIDADE"), QStringLiteral("Modalidade"), 110},
         {QStringLiteral("CANAL"), QStringLiteral("Canal"), 80},
         {QStringLiteral("AMBIENTE"), QStringLiteral("Ambiente"), 70},
         {QStringLiteral("SITUACAO"), QString::fromUtf8("Situação"), 110},
         {QStringLiteral("ESTADO_TENTATIVA"), QStringLiteral("Tentativa"), 100},
         {QStringLiteral("CIOT"), QStringLiteral("CIOT"), 120},
         {QStringLiteral("MDFE_ORIGEM"), QStringLiteral("MDF-e de origem"), 110},
         {QStringLiteral("SERIE_ORIGEM"), QString::fromUtf8("Série"), 60}});

    cad_Editar->setText(QStringLiteral("Abrir ficha"));
    cad_Editar->setToolTip(QStringLiteral("Abrir ficha"));
    cad_Editar->setStatusTip(
        QString::fromUtf8("Abre a ficha da operação de transporte selecionada."));
    // Operations are never deleted from this list, and one row at a time is worked on.
    cad_Excluir->setVisible(false);
    cad_MarcarTudo->setVisible(false);

    // Splits "name|hint" at the bar: in "Declarar CIOT|Envia..." the bar is at 13, so left(13) is
    // the name and mid(14) the hint. Without a bar indexOf gives -1, and both the name and the
    // hint become the whole text.
    const auto acao = [this](const char* nome, const QString& dica) {
        const qsizetype barra = dica.indexOf(QLatin1Char('|'));
        auto* a = new QAction(dica.left(barra), this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setToolTip(dica.left(barra));
        a->setStatusTip(dica.mid(barra + 1));
        // Stays disabled until AtualizarAcoes finds a current row that allows the command.
        a->setEnabled(false);
        BarraFerramenta->addAction(a);
        // Inserting before the same action time after time keeps the menu in the order of
        // creation. cad_MarcarTudo is hidden but still serves as the anchor.
        men_Manutencao->insertAction(cad_MarcarTudo, a);
        return a;
    };
    BarraFerramenta->addSeparator();
    btnDeclarar =
        acao("btnDeclarar", QString::fromUtf8("Declarar CIOT|Envia a declaração da operação de "
                                              "transporte à ANTT."));
    btnConsultar =
        acao("btnConsultar", QString::fromUtf8("Consultar retorno|Confere o resultado da tentativa "
                                               "pendente de declaração do CIOT."));
    btnEncerrarTentativa =
        acao("btnEncerrarTentativa",
             QString::fromUtf8("Encerrar tentativa|Encerra a tentativa pendente conferida no "
                               "portal da operadora."));
    btnCancelarCIOT =
        acao("btnCancelarCIOT", QString::fromUtf8("Cancelar CIOT|Solicita o cancelamento do CIOT "
                                                  "confirmado."));
    btnEncerrarCIOT = acao("btnEncerrarCIOT",
                           QString::fromUtf8("Encerrar CIOT|Solicita o encerramento da operação "
                                             "de transporte concluída."));
    // The method pointer is captured by value, because the command runs long after this
    // constructor has returned.
    const auto ligar = [this](QAction* a, void (TfrmCIOTManutencao::*f)()) {
        LigarComando(a, [this, f] { (this->*f)(); });
    };
    ligar(btnDeclarar, &TfrmCIOTManutencao::DeclararClick);
    ligar(btnConsultar, &TfrmCIOTManutencao::ConsultarClick);
    ligar(btnEncerrarTentativa, &TfrmCIOTManutencao::EncerrarTentativaClick);
    ligar(btnCancelarCIOT, &TfrmCIOTManutencao::CancelarCIOTClick);
    ligar(btnEncerrarCIOT, &TfrmCIOTManutencao::EncerrarCIOTClick);

    // The controller is instantiated for this class and passed on by unique_ptr, so the base
    // decides when it is destroyed.
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmCIOTManutencao>>(*this));
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
}

TfrmCIOTManutencao::~TfrmCIOTManutencao() {
    // This body runs before the members and the base are destroyed, while the grid's connection is
    // still in place. The flag makes AtualizarAcoes return if a signal arrives during that
    // teardown.
    FDestruindo = true;
}

// The export argument is left unnamed because it has no effect: AbrirComDependencias passes false
// for the export in any case.
void TfrmCIOTManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes, bool) {
    TDependenciasCIOT dependencias;
    ComporCIOT(dependencias);
    AbrirComDependencias(Permissoes, dependencias);
}

void TfrmCIOTManutencao::AbrirComDependencias(framework::TPermissoesCadastroSimples Permissoes,
                                              const TDependenciasCIOT& Dependencias) {
    // Taken out before the base receives the rights, so PermiteAcaoCadastro is working from a set
    // without deletion.
    Permissoes.Excluir(TAcaoCadastroSimples::csExcluir);
    framework::TfrmBasicaManutencao::Abrir(Permissoes, false);
    DefinirTituloJanela(kTitulo);
    // Must be stored before AtualizarClick at the end of this method, which lists through
    // FDependencias.Caches and would otherwise load nothing on a first opening.
    FDependencias = Dependencias;
    ConfigurarExportacao(kTitulo, false);
    using framework::TCampoBusca;
    using framework::TModoBusca;
    ConfigurarBusca(QString::fromUtf8("Buscar por CIOT, situação ou canal"),
                    {TCampoBusca::Criar(QStringLiteral("CIOT"), QStringLiteral("CIOT"),
                                        TModoBusca::bmContem, QString(), true),
                     TCampoBusca::Criar(QStringLiteral("SITUACAO"), QString::fromUtf8("Situação"),
                                        TModoBusca::bmContem, QString(), true),
                     TCampoBusca::Criar(QStringLiteral("CANAL"), QStringLiteral("Canal"),
                                        TModoBusca::bmContem, QString(), true)});
    // Repeated from the constructor so that both stay hidden whatever the base's Abrir did to its
    // actions.
    cad_Excluir->setVisible(false);
    cad_MarcarTudo->setVisible(false);
    ExibirEstado(AvisoServicosCIOT(Dependencias.ArquivoServicos));
    AtualizarClick();
}

bool TfrmCIOTManutencao::PodeEditar() const {
    return PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar);
}

bool TfrmCIOTManutencao::PodeIncluir() const {
    return PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir);
}

// Zero stands for "no operation": the dataset is closed or has no current record. The commands
// test for id <= 0 before they use the result.
std::int64_t TfrmCIOTManutencao::OperacaoAtual() const {
    if (!Lista.Active() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("ID_OPERACAO")).toLongLong();
}

void TfrmCIOTManutencao::AtualizarClick() {
    // Before AbrirComDependencias has run there are no caches, and the listing is skipped instead
    // of dereferencing null.
    if (FDependencias.Caches)
        FDependencias.Caches->ListarOperacoes(Lista);
    // The search goes after the listing, since it has to act on the new rows, and the buttons come
    // last, once the current row is settled.
    ReaplicarBusca();
    AtualizarAcoes();
}

void TfrmCIOTManutencao::Recarregar(std::int64_t Operacao) {
    AtualizarClick();
    // Locate moves the dataset, the grid is then made to follow, and the buttons are worked out
    // again because AtualizarClick did so for another row. With id 0, or an operation no longer
    // found, the row left by AtualizarClick stays current.
    if (Operacao > 0 &&
        Lista.Locate({QStringLiteral("ID_OPERACAO")}, {QVariant::fromValue<qint64>(Operacao)})) {
        gridDados->Recarregar();
        AtualizarAcoes();
    }
}

void TfrmCIOTManutencao::AtualizarAcoes() {
    if (FDestruindo || !Lista.Active())
        return;
    // Without a current row the fields keep their defaults and Atual is false; AcoesListaCIOT
    // decides from that what remains possible.
    TLinhaListaCIOT linha;
    linha.Atual = Lista.RecNo() >= 0;
    if (linha.Atual) {
        // Trimmed so that blanks padding a column do not spoil the comparison with a situation
        // such as RASCUNHO.
        const auto texto = [this](const char* campo) {
            return Lista.Value(QLatin1String(campo)).toString().trimmed();
        };
        linha.Canal = texto("CANAL");
        linha.Ambiente = texto("AMBIENTE");
        linha.Credencial = texto("REF_CREDENCIAL");
        linha.Situacao = texto("SITUACAO");
        linha.Modalidade = texto("MODALIDADE");
        // Any value in the column counts as a pending attempt, A_CONFERIR for instance; the test
        // is for null and not for a given state.
        linha.Pendente = !Lista.Value(QStringLiteral("ESTADO_TENTATIVA")).isNull();
    }
    const TAcoesListaCIOT a = AcoesListaCIOT(linha, PodeIncluir(), PodeEditar());
    AtualizarAcoesCadastro(a.Novo, a.AbrirFicha, false);
    // An open tab turns off the five CIOT commands whatever the row allows, since their result
    // could change the operation being edited.
    const bool lista = !FFicha;
    btnDeclarar->setEnabled(lista && a.Declarar);
    btnConsultar->setEnabled(lista && a.ConsultarRetorno);
    btnEncerrarTentativa->setEnabled(lista && a.EncerrarTentativa);
    btnCancelarCIOT->setEnabled(lista && a.Cancelar);
    btnEncerrarCIOT->setEnabled(lista && a.Encerrar);
    // A disabled command says in its hint why.
    const auto dica = [&](QAction* acao, const QString& nome, TAcaoEnvioCIOT envio) {
        QString motivo;
        // The open tab comes first as the reason, because closing it is what the user has to do
        // before the row's own rules matter.
        if (!acao->isEnabled())
            motivo = lista ? MotivoAcaoIndisponivelCIOT(envio, linha, PodeEditar())
                           : QString::fromUtf8("Feche a ficha da operação aberta.");
        acao->setToolTip(motivo.isEmpty() ? nome : nome + QStringLiteral(": ") + motivo);
    };
    dica(btnDeclarar, QStringLiteral("Declarar CIOT"), TAcaoEnvioCIOT::aeDeclarar);
    dica(btnCancelarCIOT, QStringLiteral("Cancelar CIOT"), TAcaoEnvioCIOT::aeCancelar);
    dica(btnEncerrarCIOT, QStringLiteral("Encerrar CIOT"), TAcaoEnvioCIOT::aeEncerrar);
    // These two depend on the pending attempt and not on an event to send, so they share one
    // reason function in place of the one that takes a TAcaoEnvioCIOT.
    for (QAction* acao : {btnConsultar, btnEncerrarTentativa}) {
        const QString motivo = acao->isEnabled() ? QString()
                               : lista ? MotivoTentativaIndisponivelCIOT(linha, PodeEditar())
                                       : QString::fromUtf8("Feche a ficha da operação aberta.");
        acao->setToolTip(motivo.isEmpty() ? acao->text()
                                          : acao->text() + QStringLiteral(": ") + motivo);
    }
}

// ---- the operation tab ----

void TfrmCIOTManutencao::AbrirFicha(const TRascunhoCIOT& Rascunho, bool Declarar) {
    // One tab at a time: a second call is dropped, and the tab already open keeps what was typed
    // in it.
    if (FFicha)
        return;
    auto* ficha = new TfrmCIOTCadastro(this);
    // Set before the opening steps, so that an AtualizarAcoes called in the middle of them already
    // sees the list as covered.
    FFicha = ficha;
    try {
        ficha->AbrirOperacao(Rascunho, FDependencias, UsuarioLogado(), PodeIncluir(), PodeEditar());
        MostrarCadastro(
            ficha,
            [this] {
                // A draft that is not stored returns false here, and the tab stays open with its
                // data. The message is shown after FecharFicha, once the list is back.
                if (FFicha && FFicha->PersistirRascunho()) {
                    FecharFicha();
                    ExibirEstado(QString::fromUtf8("Operação gravada."));
                }
            },
            [this] { FecharFicha(); });
    } catch (...) {
        // Undoes the opening before passing the error on. If FFicha stayed set, the list's
        // commands would remain blocked.
        FFicha = nullptr;
        delete ficha;
        throw;
    }
    // The page is chosen only if its tab is visible; otherwise the form stays on the page it
    // opened with.
    if (Declarar && ficha->pgCIOT->isTabVisible(ficha->pgCIOT->indexOf(ficha->tbsDeclaracao)))
        ficha->pgCIOT->setCurrentWidget(ficha->tbsDeclaracao);
    AtualizarAcoes();
}

void TfrmCIOTManutencao::FecharFicha() {
    // The id must be taken before FFicha is cleared, and FFicha cleared before the buttons are
    // worked out, or they would stay disabled. A new draft closed without saving has id 0, so
    // there is no row to return to and only the buttons are refreshed.
    const std::int64_t id = FFicha ? FFicha->Operacao() : 0;
    FFicha = nullptr;
    EncerrarCadastro();
    if (id > 0)
        Recarregar(id);
    else
        AtualizarAcoes();
}

void TfrmCIOTManutencao::NovoClick() {
    if (FFicha || !PodeIncluir())
        return;
    AbrirFicha(TRascunhoCIOT{}, false);
}

void TfrmCIOTManutencao::EditarClick() {
    const std::int64_t id = OperacaoAtual();
    // The method can be reached without the action, so it repeats the action's own condition as
    // well as the right.
    if (FFicha || !PodeEditar() || !cad_Editar->isEnabled() || id <= 0)
        return;
    // The operation is read again from its repository, because the list's row holds just a summary
    // of it.
    AbrirFicha(FDependencias.Operacoes->Buscar(id), false);
}

void TfrmCIOTManutencao::DeclararClick() {
    const std::int64_t id = OperacaoAtual();
    if (FFicha || !btnDeclarar->isEnabled() || id <= 0)
        return;
    // Nothing is sent from here: this opens the same tab as EditarClick, on its declaration page,
    // where the user starts the sending.
    AbrirFicha(FDependencias.Operacoes->Buscar(id), true);
}

// ---- pending attempts ----

void TfrmCIOTManutencao::ConsultarClick() {
    const std::int64_t id = OperacaoAtual();
    if (FFicha || !btnConsultar->isEnabled() || id <= 0)
        return;
    try {
        const TRetornoCIOT r =
            ConsultarRetornoCIOT(FDependencias.Envios(), id, UsuarioLogado(), PodeEditar());
        // The carrier's notice gets a dialog of its own when the query confirms the declaration
        // and brings a text; other outcomes go to the status bar alone.
        if (r.Estado == TEstadoRetornoCIOT::rcConfirmado && !r.AvisoTransportador.isEmpty())
            TMensagemControl::ShowAviso(QStringLiteral("Aviso ao transportador"),
                                        r.AvisoTransportador);
        ExibirEstado(r.Mensagem);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("CIOT"), platform::db::ErrorText(e));
    }
    // Also reached after an error, since the attempt may have changed before the exception was
    // raised.
    Recarregar(id);
}

void TfrmCIOTManutencao::EncerrarTentativaClick() {
    const std::int64_t id = OperacaoAtual();
    if (FFicha || !btnEncerrarTentativa->isEnabled() || id <= 0)
        return;
    // The service calls this back when it needs the user's decision. The default button is the
    // last one offered, the second for peLiberar and the third (Cancel) otherwise, so a hasty
    // Enter does not settle the attempt.
    const TDecidirEncerramentoCIOT decidir = [](TPerguntaEncerramentoCIOT pergunta,
                                                const TTentativaCIOT& tentativa, const QString&) {
        const QString texto = PerguntaEncerramentoTentativaCIOT(pergunta, tentativa);
        const framework::TModalResult resposta =
            pergunta == TPerguntaEncerramentoCIOT::peLiberar
                ? TMensagemControl::ShowConfirmacao(texto, framework::MB_DEFBUTTON2)
                : TMensagemControl::ShowCaixa(texto, QStringLiteral("CIOT"),
                                              framework::MB_YESNOCANCEL |
                                                  framework::MB_ICONQUESTION |
                                                  framework::MB_DEFBUTTON3);
        return DecisaoEncerramentoTentativaCIOT(pergunta, resposta);
    };
    try {
        const TRetornoCIOT r = EncerrarTentativaCIOT(FDependencias.Envios(), id, UsuarioLogado(),
                                                     PodeEditar(), decidir);
        ExibirEstado(r.Mensagem);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("CIOT"), platform::db::ErrorText(e));
    }
    Recarregar(id);
}

// ---- events of a confirmed CIOT ----

void TfrmCIOTManutencao::CancelarCIOTClick() {
    // Checks the button alone; the open tab and the missing row are tested in EnviarEvento, which
    // both events share.
    if (btnCancelarCIOT->isEnabled())
        EnviarEvento(TAcaoEnvioCIOT::aeCancelar);
}

void TfrmCIOTManutencao::EncerrarCIOTClick() {
    if (btnEncerrarCIOT->isEnabled())
        EnviarEvento(TAcaoEnvioCIOT::aeEncerrar);
}

void TfrmCIOTManutencao::EnviarEvento(TAcaoEnvioCIOT Acao) {
    const std::int64_t id = OperacaoAtual();
    if (FFicha || id <= 0)
        return;
    // Read before the dialog opens. The revision sent later is therefore the one in force when the
    // user began, not one read after the answer.
    const TRascunhoCIOT operacao = FDependencias.Operacoes->Buscar(id);
    const QString ciot = Lista.Value(QStringLiteral("CIOT")).toString().trimmed();
    // Whether a weight is needed depends on the channel and the modality. It is worked out for a
    // cancellation too, where the dialog leaves the weight hidden.
    const bool exigePeso = ExigePesoFinalCIOT(
        Lista.Value(QStringLiteral("CANAL")).toString().trimmed(), operacao.Modalidade);
    const QList<TManifestoVinculadoCIOT> vinculos =
        FDependencias.Operacoes->ManifestosVinculados(id);
    QString motivo;
    platform::base::Currency peso;
    // "Voltar" ends here: nothing has been sent, so there is no need to list again.
    if (!TfrmCIOTEventoCadastro::Confirmar(this, Acao, ciot, exigePeso, vinculos, motivo, peso))
        return;
    try {
        const TRetornoCIOT r = EnviarEventoCIOT(FDependencias.Envios(), operacao.Revisao,
                                                TPermissaoEventoCIOT{UsuarioLogado(), PodeEditar()},
                                                id, Acao, motivo, peso);
        ExibirEstado(r.Mensagem);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("CIOT"), platform::db::ErrorText(e));
    }
    Recarregar(id);
}

}  // namespace transport
