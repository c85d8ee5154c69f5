// The outgoing-note list's building steps: its filters, its commands and their events.
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include "framework/common/core/basico.h"
#include "framework/forms/ui/barra_comandos_lista.h"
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
#include "invoicing/telas/ui/frm_nfsaida_manutencao.h"
#include "invoicing/telas/ui/frm_previa_espelho_nfsaida.h"
#include "platform/base/erro.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/ui/procura_cliente.h"
#include "registrations/registries/ui/editores_registro.h"

namespace invoicing {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;

// Builds the events page and adds it to pgNotas, which must already exist. It has to run before
// ConstruirComandos: that method hands the btnEvento buttons to its ligar helper, and a button
// that is still null there is left without a handler and raises no error.
void TfrmNFSaidaManutencao::ConstruirEventos() {
    auto* pagina = new QWidget(pgNotas);
    pagina->setObjectName(QStringLiteral("tbsEventos"));
    auto* v = new QVBoxLayout(pagina);
    auto* grupo = new QGroupBox(QString::fromUtf8("Nota fiscal eletrônica"), pagina);
    auto* g = new QGridLayout(grupo);
    // A width of 0 means no fixed width. edEventoNumero is held at 100 pixels, while edEventoChave
    // passes 0 and gets a minimum width of 440 instead, so it can still grow.
    const auto campo = [&](const char* nome, int largura) {
        auto* e = new QLineEdit(grupo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        if (largura > 0)
            e->setFixedWidth(largura);
        return e;
    };
    edEventoNumero = campo("edEventoNumero", 100);
    edEventoSerie = campo("edEventoSerie", 50);
    edEventoChave = campo("edEventoChave", 0);
    edEventoChave->setMinimumWidth(440);
    g->addWidget(new QLabel(QString::fromUtf8("Número :"), grupo), 0, 0);
    g->addWidget(edEventoNumero, 0, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Série :"), grupo), 0, 2);
    g->addWidget(edEventoSerie, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Chave de acesso :"), grupo), 0, 4);
    g->addWidget(edEventoChave, 0, 5);
    // Column 6 holds no widget. Giving it the one stretch factor sends the spare width there and
    // keeps the labels and fields packed to the left.
    g->setColumnStretch(6, 1);
    v->addWidget(grupo);

    auto* botoes = new QHBoxLayout;
    const auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, pagina);
        b->setObjectName(QString::fromLatin1(nome));
        // In a dialog, an auto-default button would be pressed by Enter. Turning this off keeps
        // the key from starting an event command by accident.
        b->setAutoDefault(false);
        // The buttons start disabled and nothing in this method enables them, because no event has
        // been focused yet.
        b->setEnabled(false);
        botoes->addWidget(b);
        return b;
    };
    btnEventoSalvar = botao("btnEventoSalvar", QStringLiteral("Salvar XML"));
    btnEventoImprimir = botao("btnEventoImprimir", QStringLiteral("Imprimir"));
    btnEventoVisualizar = botao("btnEventoVisualizar", QStringLiteral("Visualizar"));
    btnEventoSalvarPDF = botao("btnEventoSalvarPDF", QStringLiteral("Salvar PDF"));
    btnEventoEnviarEmail = botao("btnEventoEnviarEmail", QStringLiteral("Enviar por e-mail"));
    botoes->addStretch(1);
    v->addLayout(botoes);

    auto* sub = new QTabWidget(pagina);
    sub->setObjectName(QStringLiteral("pgEventos"));
    // The grid is built over the member qryEventos, so the events shown are the rows of that table
    // and the column names below must match its fields.
    gridEventos = new platform::ui::TGradeDados(qryEventos, sub);
    gridEventos->setObjectName(QStringLiteral("gridEventos"));
    gridEventos->DefinirColunas({{"DESCRICAO", QString::fromUtf8("Descrição"), 180},
                                 {"SEQUENCIA", QString::fromUtf8("Sequência"), 70},
                                 {"DTHR_EVENTO", QStringLiteral("Data/Hora do evento"), 140},
                                 {"DTHR_PROTOCOLO", QStringLiteral("Data/Hora do protocolo"), 140},
                                 {"NUMERO_PROTOCOLO", QStringLiteral("Protocolo"), 130},
                                 {"STATUS", QStringLiteral("Status"), 60},
                                 {"MOTIVO", QStringLiteral("Motivo"), 300}});
    sub->addTab(gridEventos, QStringLiteral("Eventos"));
    memEventoObservacao = new QPlainTextEdit(sub);
    memEventoObservacao->setObjectName(QStringLiteral("memEventoObservacao"));
    memEventoObservacao->setReadOnly(true);
    sub->addTab(memEventoObservacao, QString::fromUtf8("Informações"));
    // The stretch of 1 gives the height left over to the grid and the notes tab, while the header
    // group and the button row keep their own height.
    v->addWidget(sub, 1);
    pgNotas->addTab(pagina, QStringLiteral("Eventos da nota eletronica"));
    // Moving to another event row runs EventoAlterado. The lambda takes no arguments, so whatever
    // the signal carries is dropped and the handler must find the focused row by itself.
    connect(gridEventos, &platform::ui::TGradeDados::registroFocado, this,
            [this] { EventoAlterado(); });
}

// Creates the client and period panel and keeps direct pointers to its editors. The pointers are
// aliases to the panel's own widgets, so they must not be deleted or replaced separately from
// fraFiltro.
void TfrmNFSaidaManutencao::ConstruirFiltros() {
    framework::TOpcoesFiltroClientePeriodo opcoes;
    opcoes.Nome = QStringLiteral("pnFiltroNFSaida");
    opcoes.RotuloPeriodo = QString::fromUtf8("Período de emissão");
    // The panel calls this factory for its client editor. The type returned here is what makes the
    // static_cast below valid, so the two lines must change together.
    opcoes.CriarCliente = [](QWidget* pai) { return new registrations::TLookupCodigo(pai); };
    opcoes.ProcurarCliente = registrations::ProcuraCliente(Servicos().ProcurarCliente);
    // The options are moved into the panel, so opcoes must not be read after this line.
    fraFiltro = new framework::TfraFiltroClientePeriodo(*this, std::move(opcoes));
    // The cast is unchecked: it relies on CriarCliente above returning a TLookupCodigo.
    cbxCliente = static_cast<registrations::TLookupCodigo*>(fraFiltro->cbxCliente);
    btProcuraCliente = fraFiltro->btProcuraCliente;
    edDataInicial = fraFiltro->edDataInicial;
    edDataFinal = fraFiltro->edDataFinal;
}

// Creates the actions, places them on the bars and menus, then connects them to their handlers.
// The order matters: an action has to exist before it is inserted or connected, and the event
// buttons must have been made by ConstruirEventos beforehand.
void TfrmNFSaidaManutencao::ConstruirComandos() {
    // The action is owned by the window and starts disabled. Its object name repeats the member
    // name, so it can be found by that name, and its caption doubles as the tooltip.
    const auto acao = [this](const char* nome, const QString& texto) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setToolTip(texto);
        a->setEnabled(false);
        return a;
    };
    cad_Clonar = acao("cad_Clonar", QStringLiteral("Clonar nota"));
    btnNFEspelhoVisualizar =
        acao("btnNFEspelhoVisualizar", QStringLiteral("Visualizar Espelho da Nota"));
    btnNFEletronicaEnviar = acao("btnNFEletronicaEnviar", QStringLiteral("Enviar Nota Fiscal"));
    nf_Cancelar = acao("nf_Cancelar", QStringLiteral("Cancelar Nota Fiscal"));
    btnNFEletronicaCartaCorrecao =
        acao("btnNFEletronicaCartaCorrecao", QString::fromUtf8("Carta de correção"));
    btnNFEletronicaVisualizar =
        acao("btnNFEletronicaVisualizar", QStringLiteral("Visualizar DANFE"));
    btnNFEletronicaImprimir = acao("btnNFEletronicaImprimir", QStringLiteral("Imprimir Danfe"));
    btnNFEletronicaPDF = acao("btnNFEletronicaPDF", QStringLiteral("Gravar arquivo PDF"));
    btnNFEletronicaSalvar =
        acao("btnNFEletronicaSalvar", QStringLiteral("Gravar XML da NF-e para arquivo"));
    btnNFEletronicaEmail =
        acao("btnNFEletronicaEmail", QStringLiteral("Enviar nota fiscal por e-mail"));
    btnImprimirDuplicata = acao("btnImprimirDuplicata", QStringLiteral("Imprimir duplicatas"));
    btnNFEletronicaStatus = acao("btnNFEletronicaStatus", QStringLiteral("Status webservice NF-e"));
    btnNFEletronicaInutilizar =
        acao("btnNFEletronicaInutilizar", QString::fromUtf8("Inutilizar numeração"));
    btnNFEletronicaConsultar =
        acao("btnNFEletronicaConsultar", QString::fromUtf8("Consultar situação Nota fiscal"));
    btnCopiarChaveAcesso = acao("btnCopiarChaveAcesso", QStringLiteral("Copiar Chave NF-e"));
    btnNFeCarregarXMLArquivo =
        acao("btnNFeCarregarXMLArquivo", QStringLiteral("Carregar XML de Arquivo"));
    dxBarButton2 = acao("dxBarButton2", QStringLiteral("Procurar XML assinado"));
    btnRelApuracaoICMS = acao("btnRelApuracaoICMS", QString::fromUtf8("Apuração do ICMS"));
    btnRelConferencia = acao("btnRelConferencia", QString::fromUtf8("Relatório de conferência"));
    btnRelConferenciaLancamento =
        acao("btnRelConferenciaLancamento", QString::fromUtf8("Conferência dos Lançamentos"));
    // These commands do not wait for a focused note to become available. The status and
    // inutilização handlers read no note at all, and dxBarButton2Click leaves by itself when none
    // is focused.
    for (QAction* a : {btnNFEletronicaStatus, btnNFEletronicaInutilizar, dxBarButton2,
                       btnRelApuracaoICMS, btnRelConferencia, btnRelConferenciaLancamento})
        a->setEnabled(true);

    // The command bar: after "Excluir" and "Atualizar", the copy; on the bar's second row (one
    // row of text buttons does not hold them all at 1366 pixels), the note's documents and the
    // NF-e commands.
    BarraFerramenta->insertAction(men_Exportar->menuAction(), cad_Clonar);
    QToolBar* fiscal = framework::SegundaBarraFerramenta(*this);
    for (QAction* a : {btnNFEspelhoVisualizar, btnNFEletronicaEnviar, nf_Cancelar,
                       btnNFEletronicaCartaCorrecao, btnNFEletronicaVisualizar})
        fiscal->addAction(a);
    fiscal->addSeparator();
    for (QAction* a : {btnNFEletronicaImprimir, btnNFEletronicaPDF, btnNFEletronicaSalvar,
                       btnNFEletronicaEmail, btnImprimirDuplicata})
        fiscal->addAction(a);

    // Menus.
    QAction* antesMarcar = cad_MarcarTudo;
    // Both inserts use the same anchor, so they appear in call order: the duplicates, then the
    // cancellation, then the mark-all command.
    men_Manutencao->insertAction(antesMarcar, btnImprimirDuplicata);
    men_Manutencao->insertAction(antesMarcar, nf_Cancelar);
    // The first existing entry is taken before anything is inserted and serves as the anchor for
    // all the inserts below. With an empty menu the anchor is null, and Qt then appends, which
    // gives the same order.
    const QList<QAction*> exportacoes = men_Utilitario->actions();
    QAction* primeiraExportacao = exportacoes.isEmpty() ? nullptr : exportacoes.first();
    // Inserting before one fixed anchor keeps the order of the calls. The menu ends up as status
    // and inutilização, a separator, query and key copy, a separator, the document and XML
    // commands, a separator, and then the entries that were there before.
    for (QAction* a : {btnNFEletronicaStatus, btnNFEletronicaInutilizar})
        men_Utilitario->insertAction(primeiraExportacao, a);
    men_Utilitario->insertSeparator(primeiraExportacao);
    for (QAction* a : {btnNFEletronicaConsultar, btnCopiarChaveAcesso})
        men_Utilitario->insertAction(primeiraExportacao, a);
    men_Utilitario->insertSeparator(primeiraExportacao);
    for (QAction* a : {btnNFEletronicaCartaCorrecao, btnNFEletronicaPDF, btnNFEletronicaSalvar,
                       btnNFEletronicaEmail, btnNFeCarregarXMLArquivo, dxBarButton2})
        men_Utilitario->insertAction(primeiraExportacao, a);
    men_Utilitario->insertSeparator(primeiraExportacao);
    QMenu* relatorios = MainMenu->addMenu(QString::fromUtf8("Relatórios"));
    relatorios->setObjectName(QStringLiteral("men_Relatorios"));
    relatorios->addActions({btnRelApuracaoICMS, btnRelConferencia, btnRelConferenciaLancamento});

    // Every command's failure reaches the message service.
    const auto ligar = [this](QObject* origem, void (TfrmNFSaidaManutencao::*f)()) {
        // Wraps a handler so that no standard exception escapes into Qt's event loop, which does
        // not support exceptions passing through it. EAbort is caught first and ends the command
        // with no message, so a handler can throw it to stop quietly.
        const auto executar = [this, f] {
            try {
                (this->*f)();
            } catch (const framework::EAbort&) {
            } catch (const std::exception& e) {
                // A handler may fail while its wait window is still showing. The window is closed
                // before the error is displayed, so it does not stay over the message or remain
                // after it.
                TMensagemControl::FecharAguardar();
                TMensagemControl::ShowErro(platform::db::ErrorText(e));
            }
        };
        // The source's real type picks the signal: triggered for an action, clicked for a push
        // button. A null pointer or an object of another type matches neither branch and stays
        // unconnected.
        if (auto* a = qobject_cast<QAction*>(origem))
            connect(a, &QAction::triggered, this, executar);
        else if (auto* b = qobject_cast<QPushButton*>(origem))
            connect(b, &QPushButton::clicked, this, executar);
    };
    // Like the edit, delete and refresh actions, this one is inherited and not created above. It
    // gets the same wrapper, so its failures are reported in the same way.
    ligar(cad_Novo, &TfrmNFSaidaManutencao::cad_NovoExecute);
    ligar(cad_Editar, &TfrmNFSaidaManutencao::cad_EditarExecute);
    ligar(cad_Excluir, &TfrmNFSaidaManutencao::cad_ExcluirExecute);
    ligar(cad_Atualizar, &TfrmNFSaidaManutencao::AtualizarNotasClick);
    ligar(cad_Clonar, &TfrmNFSaidaManutencao::cad_ClonarClick);
    ligar(btnImprimirDuplicata, &TfrmNFSaidaManutencao::btnImprimirDuplicataClick);
    ligar(btnNFEspelhoVisualizar, &TfrmNFSaidaManutencao::btnNFEspelhoVisualizarClick);
    ligar(btnNFEletronicaEnviar, &TfrmNFSaidaManutencao::btnNFEletronicaEnviarClick);
    ligar(btnNFEletronicaConsultar, &TfrmNFSaidaManutencao::btnNFEletronicaConsultarClick);
    ligar(dxBarButton2, &TfrmNFSaidaManutencao::dxBarButton2Click);
    ligar(btnNFeCarregarXMLArquivo, &TfrmNFSaidaManutencao::btnNFeCarregarXMLArquivoClick);
    ligar(btnCopiarChaveAcesso, &TfrmNFSaidaManutencao::btnCopiarChaveAcessoClick);
    ligar(nf_Cancelar, &TfrmNFSaidaManutencao::nf_CancelarClick);
    ligar(btnNFEletronicaCartaCorrecao, &TfrmNFSaidaManutencao::btnNFEletronicaCartaCorrecaoClick);
    ligar(btnNFEletronicaInutilizar, &TfrmNFSaidaManutencao::btnNFEletronicaInutilizarClick);
    ligar(btnNFEletronicaEmail, &TfrmNFSaidaManutencao::btnNFEletronicaEmailClick);
    ligar(btnEventoEnviarEmail, &TfrmNFSaidaManutencao::btnEventoEnviarEmailClick);
    ligar(btnNFEletronicaImprimir, &TfrmNFSaidaManutencao::btnNFEletronicaImprimirClick);
    ligar(btnNFEletronicaVisualizar, &TfrmNFSaidaManutencao::btnNFEletronicaVisualizarClick);
    ligar(btnNFEletronicaPDF, &TfrmNFSaidaManutencao::btnNFEletronicaPDFClick);
    ligar(btnEventoImprimir, &TfrmNFSaidaManutencao::btnEventoImprimirClick);
    ligar(btnEventoVisualizar, &TfrmNFSaidaManutencao::btnEventoVisualizarClick);
    ligar(btnEventoSalvarPDF, &TfrmNFSaidaManutencao::btnEventoSalvarPDFClick);
    ligar(btnNFEletronicaSalvar, &TfrmNFSaidaManutencao::btnNFEletronicaSalvarClick);
    ligar(btnNFEletronicaStatus, &TfrmNFSaidaManutencao::btnNFEletronicaStatusClick);
    ligar(btnEventoSalvar, &TfrmNFSaidaManutencao::btnEventoSalvarClick);
    // The report commands share RelatorioClick, which takes three arguments and so does not fit
    // the signature ligar expects. The caption is read from the action when it is triggered, so a
    // caption changed later is the one passed on.
    const auto relatorio = [this](QAction* a, const QString& classe, const QString& menu) {
        connect(a, &QAction::triggered, this,
                [this, a, classe, menu] { RelatorioClick(classe, menu, a->text()); });
    };
    // The first report passes its own button name as the menu. The other two pass kMenuNFSaida,
    // the menu name of this list, so a change to that constant reaches both of them.
    relatorio(btnRelApuracaoICMS, QStringLiteral("TfrmRelApuracaoICMS"),
              QStringLiteral("btnRelApuracaoICMS"));
    relatorio(btnRelConferencia, QStringLiteral("TfrmRelNFConferencia"), kMenuNFSaida);
    relatorio(btnRelConferenciaLancamento, QStringLiteral("TfrmRelConferenciaLancamento"),
              kMenuNFSaida);
}

}  // namespace invoicing
