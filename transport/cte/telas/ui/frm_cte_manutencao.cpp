#include "transport/cte/telas/ui/frm_cte_manutencao.h"
#include "transport/cte/telas/ui/frm_relacao_emitidos_cte.h"

#include "transport/cte/editor/ui/frm_cte_cadastro.h"
#include "transport/cte/emission/core/eventos_cte.h"
#include "transport/cte/emission/core/regras_emissao_cte.h"
#include "transport/cte/emission/store/dados_emissao_cte.h"
#include "transport/cte/emission/store/eventos_emissao_cte.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/cte_consulta.h"
#include "transport/cte/library/core/cte_webservice.h"
#include "transport/cte/library/core/cte_webservices.h"
#include "transport/cte/tables/store/gravacao_emissao_cte.h"
#include "transport/cte/tables/store/leitura_emissao_cte.h"
#include "transport/cte/tables/store/leitura_lista_cte.h"

#include "dfe/util/core/dfe_util.h"
#include "framework/common/core/basico.h"
#include "framework/dfevalidacao/ui/frm_nfeletronica_validacao.h"
#include "framework/login/ui/frm_login.h"
#include "framework/messages/core/mensagem.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/progresso_fiscal.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/net/mail_message.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <stdexcept>

namespace transport {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
namespace t = textos_lista_cte;

namespace {

const QColor kCorAutorizado(0, 128, 0);
const QColor kCorCancelado(200, 0, 0);
const QColor kCorDenegado(128, 0, 128);

[[noreturn]] void Recusar(const QString& texto) {
    throw platform::db::DbError(texto);
}

// The key stored now (another workstation may have sent the CT-e since the list was read).
QString ChaveGravada(int numero, int serie) {
    framework::TConsultaComConexao consulta = framework::AbrirConsultaFireDAC(
        QStringLiteral("select AUT_CHAVE from TB_CTE where ID_CTE = :NUMERO and ID_CTE_SERIE = "
                       ":SERIE"),
        {numero, serie});
    return consulta.Consulta().Eof()
               ? QString()
               : consulta.Consulta().FieldByName(QStringLiteral("AUT_CHAVE")).AsString().trimmed();
}

QString EscolherPasta(QWidget* dono, const QString& titulo, const QString& inicial) {
    if (auto& f = TfrmCTeManutencao::Servicos().EscolherPasta)
        return f(titulo, inicial);
    return QFileDialog::getExistingDirectory(dono, titulo, inicial);
}

// A key names a file in the chosen folder: only the key's own shape (44 digits).
bool ChaveDeArquivo(const QString& chave) {
    if (chave.size() != 44)
        return false;
    for (QChar c : chave)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

void GravarArquivo(const QString& caminho, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw platform::db::DbError(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(caminho));
}

QString Usuario() {
    return framework::UsuarioSessao().Nome();
}

bool Sim(const QString& mensagem, const QString& titulo,
         std::uint32_t opcoes = framework::MB_PERGUNTA_NAO_PADRAO) {
    return TMensagemControl::ShowCaixa(mensagem, titulo, opcoes) == framework::mrYes;
}

}  // namespace

TfrmCTeManutencao::TServicos& TfrmCTeManutencao::Servicos() {
    static TServicos s;
    return s;
}

void TfrmCTeManutencao::DefinirServicos(TServicos s) {
    Servicos() = std::move(s);
}

TfrmCTeManutencao::TfrmCTeManutencao(QWidget* parent) : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmCTeManutencao"));
    setWindowTitle(QStringLiteral("CT-e e CT-e OS"));
    gridDados->DefinirColunas({{"ID_CTE", QStringLiteral("Número"), 80},
                               {"ID_CTE_SERIE", QStringLiteral("Série"), 50},
                               {"DT_HORA_EMISSAO", QStringLiteral("Emissão"), 130},
                               {"ID_FINALIDADE_EMISSAO", QStringLiteral("Finalidade"), 190},
                               {"REMETENTE", QStringLiteral("Remetente"), 260},
                               {"AUT_DTHORA", QStringLiteral("Autorização"), 130},
                               {"AUT_CHAVE", QStringLiteral("Chave de Acesso"), 320},
                               {"AUT_PROTOCOLO", QStringLiteral("Protocolo"), 130}});
    DefinirSelecaoMultipla(true);
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) -> QString {
        const QString nome = Lista.FieldDef(Campo).name;
        if (nome == QLatin1String("AUT_DTHORA") || nome == QLatin1String("DT_HORA_EMISSAO"))
            return v.isNull() || !v.toDateTime().isValid()
                       ? QStringLiteral(" ")
                       : v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        if (nome == QLatin1String("ID_FINALIDADE_EMISSAO")) {
            const QString texto = TextoFinalidadeCTe(v);
            return texto.isEmpty() ? QStringLiteral(" ") : texto;
        }
        return QString();
    });
    gridDados->Modelo()->DefinirCorRegistro([this](int Posicao) {
        const int campo = Lista.FieldIndex(QStringLiteral("ID_STATUS"));
        if (campo < 0)
            return QColor();
        const QString s = Lista.ValueAt(Posicao, campo).toString().trimmed();
        if (s == QLatin1String("E"))
            return kCorAutorizado;
        if (s == QLatin1String("C"))
            return kCorCancelado;
        if (s == QLatin1String("D"))
            return kCorDenegado;
        return QColor();
    });

    // The list page and the events page in the grid's place.
    pgCTe = new QTabWidget(this);
    pgCTe->setObjectName(QStringLiteral("pgCTe"));
    if (QLayout* raiz = layout()) {
        raiz->replaceWidget(gridDados, pgCTe);
        if (auto* v = qobject_cast<QVBoxLayout*>(raiz))
            v->setStretchFactor(pgCTe, 1);
    }
    pgCTe->addTab(gridDados, QStringLiteral("CT-e e CT-e OS"));
    ConstruirEventos();
    ConstruirComandos();
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmCTeManutencao>>(*this));
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { RegistroAlterado(); });
    connect(gridDados, &platform::ui::TGradeDados::selecaoAlterada, this,
            [this] { AtualizarAcoes(); });
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this, [this] {
        if (cad_Editar->isEnabled())
            cad_Editar->trigger();
    });
}

TfrmCTeManutencao::~TfrmCTeManutencao() {
    FDestruindo = true;
}

void TfrmCTeManutencao::ConstruirEventos() {
    auto* pagina = new QWidget(pgCTe);
    pagina->setObjectName(QStringLiteral("tbsEventos"));
    auto* v = new QVBoxLayout(pagina);
    auto* grupo = new QGroupBox(QStringLiteral("Conhecimento Eletrônico"), pagina);
    auto* g = new QGridLayout(grupo);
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
    g->addWidget(new QLabel(QStringLiteral("Número :"), grupo), 0, 0);
    g->addWidget(edEventoNumero, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Série :"), grupo), 0, 2);
    g->addWidget(edEventoSerie, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Chave de acesso :"), grupo), 0, 4);
    g->addWidget(edEventoChave, 0, 5);
    g->setColumnStretch(6, 1);
    v->addWidget(grupo);

    auto* botoes = new QHBoxLayout;
    const auto botao = [&](const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QPushButton(texto, pagina);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        b->setEnabled(false);
        b->setToolTip(dica.section(QLatin1Char('|'), 0, 0));
        b->setStatusTip(dica.section(QLatin1Char('|'), 1));
        b->setAccessibleName(dica.section(QLatin1Char('|'), 0, 0));
        botoes->addWidget(b);
        return b;
    };
    btnEventoSalvar = botao("btnEventoSalvar", QStringLiteral("Salvar XML"),
                            QStringLiteral("Salvar XML|Salva o arquivo XML do evento fiscal "
                                           "selecionado."));
    btnEventoImprimir = botao("btnEventoImprimir", QStringLiteral("Imprimir"),
                              QStringLiteral("Imprimir evento|Envia o documento do evento "
                                             "selecionado para impressão."));
    btnEventoEnviarEmail = botao("btnEventoEnviarEmail", QStringLiteral("Enviar"),
                                 QStringLiteral("Enviar evento|Prepara o envio do evento "
                                                "selecionado por e-mail."));
    btnEventoSalvarPDF = botao("btnEventoSalvarPDF", QStringLiteral("Salvar PDF"),
                               QStringLiteral("Salvar PDF|Salva a representação do evento "
                                              "selecionado em PDF."));
    btnEventoVisualizar = botao("btnEventoVisualizar", QStringLiteral("Visualizar"),
                                QStringLiteral("Visualizar evento|Abre a prévia do evento fiscal "
                                               "selecionado."));
    botoes->addStretch(1);
    v->addLayout(botoes);

    auto* sub = new QTabWidget(pagina);
    sub->setObjectName(QStringLiteral("pgEventos"));
    gridEventos = new platform::ui::TGradeDados(qryEventos, sub);
    gridEventos->setObjectName(QStringLiteral("gridEventos"));
    gridEventos->DefinirColunas({{"DESCRICAO", QStringLiteral("Descrição"), 180},
                                 {"SEQUENCIA", QStringLiteral("Sequencia"), 70},
                                 {"DTHR_EVENTO", QStringLiteral("Data/Hora Evento"), 140},
                                 {"DTHR_PROTOCOLO", QStringLiteral("Data/Hora Protocolo"), 140},
                                 {"NUMERO_PROTOCOLO", QStringLiteral("Núm.Protocolo"), 130},
                                 {"STATUS", QStringLiteral("Status"), 60},
                                 {"MOTIVO", QStringLiteral("Motivo"), 300}});
    sub->addTab(gridEventos, QStringLiteral("Eventos"));
    memEventoObservacao = new QPlainTextEdit(sub);
    memEventoObservacao->setObjectName(QStringLiteral("memEventoObservacao"));
    memEventoObservacao->setReadOnly(true);
    sub->addTab(memEventoObservacao, QStringLiteral("Informações"));
    v->addWidget(sub, 1);
    pgCTe->addTab(pagina, QStringLiteral("Eventos do CT-e"));
    connect(gridEventos, &platform::ui::TGradeDados::registroFocado, this, [this] {
        const bool eventos = qryEventos.Active() && !qryEventos.IsEmpty();
        memEventoObservacao->setPlainText(
            eventos && qryEventos.RecNo() >= 0 &&
                    qryEventos.FieldIndex(QStringLiteral("OBSERVACAO")) >= 0
                ? qryEventos.Value(QStringLiteral("OBSERVACAO")).toString()
                : QString());
    });
}

void TfrmCTeManutencao::ConstruirComandos() {
    const auto acao = [this](const char* nome, const QString& texto, const QString& dica) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setToolTip(dica.section(QLatin1Char('|'), 0, 0));
        a->setStatusTip(dica.section(QLatin1Char('|'), 1));
        a->setEnabled(false);
        return a;
    };
    cad_Clonar = acao("cad_Clonar", QStringLiteral("Clonar CT-e"),
                      QStringLiteral("Clonar CT-e|Inicia um novo conhecimento com dados do CT-e "
                                     "selecionado."));
    btnEnviarCTe = acao("btnEnviarCTe", QStringLiteral("Enviar CT-e"),
                        QStringLiteral("Enviar CT-e|Inicia a transmissão do conhecimento de "
                                       "transporte selecionado."));
    btnCancelarCTe = acao("btnCancelarCTe", QStringLiteral("Cancela CT-e"),
                          QStringLiteral("Cancelar CT-e|Inicia o cancelamento do conhecimento de "
                                         "transporte selecionado."));
    btnCartaCorrecao = acao("btnCartaCorrecao", QStringLiteral("Carta de Correção"),
                            QStringLiteral("Carta de correção|Abre a carta de correção do CT-e "
                                           "selecionado."));
    btnVisualizarCTe = acao("btnVisualizarCTe", QStringLiteral("Visualizar CT-e"),
                            QStringLiteral("Visualizar CT-e|Exibe a prévia do DACTE do "
                                           "conhecimento selecionado."));
    btnImprimirCTe = acao("btnImprimirCTe", QStringLiteral("Imprimir CT-e"),
                          QStringLiteral("Imprimir CT-e|Prepara a impressão do DACTE do "
                                         "conhecimento selecionado."));
    btnGerarPDF = acao("btnGerarPDF", QStringLiteral("Gerar PDF"),
                       QStringLiteral("Gerar PDF|Gera o PDF do DACTE selecionado."));
    btnGerarXML = acao("btnGerarXML", QStringLiteral("Gerar XML"),
                       QStringLiteral("Salvar XML|Grava o XML do CT-e selecionado em arquivo."));
    btnEnviarEmail = acao("btnEnviarEmail", QStringLiteral("Enviar E-Mail"),
                          QStringLiteral("Enviar por e-mail|Abre o envio do CT-e selecionado por "
                                         "e-mail."));
    btnStatusServico = acao("btnStatusServico", QStringLiteral("Status webservice CT-e"),
                            QStringLiteral("Status do serviço|Verifica a disponibilidade do "
                                           "serviço de autorização de CT-e."));
    btnConsultarSituacao = acao("btnConsultarSituacao", QStringLiteral("Consultar situação CT-e"),
                                QStringLiteral("Consultar situação|Consulta a situação do CT-e "
                                               "selecionado na SEFAZ."));
    btnCarregarXML = acao("btnCarregarXML", QStringLiteral("Carregar XML de Arquivo"),
                          QStringLiteral("Carregar XML|Permite selecionar um arquivo XML de "
                                         "CT-e."));
    btnInutilizar = acao("btnInutilizar", QStringLiteral("Inutilizar numeração"),
                         QStringLiteral("Inutilizar numeração|Abre a solicitação de inutilização "
                                        "de números de CT-e."));
    btnRelatorios = acao("btnRelatorios", QStringLiteral("Relatórios diversos"),
                         QStringLiteral("Relatórios de CT-e|Abre as opções de relatórios dos "
                                        "conhecimentos de transporte."));

    // The command bar: after the base's record commands the copy and the fiscal commands;
    // "Marcar Tudo" and "Exportar" stay last. The DACTE and XML outputs join them with their
    // own handlers.
    QAction* antes = cad_MarcarTudo;
    BarraFerramenta->insertAction(antes, cad_Clonar);
    BarraFerramenta->insertSeparator(antes);
    for (QAction* a : {btnEnviarCTe, btnCancelarCTe, btnCartaCorrecao, btnEnviarEmail})
        BarraFerramenta->insertAction(antes, a);
    BarraFerramenta->insertSeparator(antes);
    for (QAction* a : {btnVisualizarCTe, btnImprimirCTe, btnGerarPDF, btnGerarXML})
        BarraFerramenta->insertAction(antes, a);
    BarraFerramenta->insertSeparator(antes);
    for (QAction* a : {btnConsultarSituacao, btnStatusServico})
        BarraFerramenta->insertAction(antes, a);
    BarraFerramenta->insertSeparator(antes);

    const QList<QAction*> manutencao = men_Manutencao->actions();
    QAction* depoisAtualizar = nullptr;
    for (int i = 0; i < manutencao.size(); ++i)
        if (manutencao[i] == cad_Atualizar && i + 1 < manutencao.size())
            depoisAtualizar = manutencao[i + 1];
    for (QAction* a : {btnEnviarCTe, btnCancelarCTe, btnVisualizarCTe, btnImprimirCTe})
        men_Manutencao->insertAction(depoisAtualizar, a);
    const QList<QAction*> exportacoes = men_Utilitario->actions();
    QAction* primeiraExportacao = exportacoes.isEmpty() ? nullptr : exportacoes.first();
    for (QAction* a :
         {btnStatusServico, btnInutilizar, btnConsultarSituacao, btnCarregarXML, btnEnviarEmail})
        men_Utilitario->insertAction(primeiraExportacao, a);
    men_Utilitario->insertSeparator(primeiraExportacao);
    men_Relatorios = MainMenu->addMenu(QStringLiteral("Relatórios"));
    men_Relatorios->setObjectName(QStringLiteral("men_Relatorios"));
    men_Relatorios->addAction(btnRelatorios);

    // Every command's failure reaches the message service; the wait window never stays open.
    const auto ligar = [this](QAction* a, void (TfrmCTeManutencao::*f)()) {
        LigarComando(a, [this, f] { (this->*f)(); });
    };
    ligar(cad_Clonar, &TfrmCTeManutencao::ClonarClick);
    ligar(btnEnviarCTe, &TfrmCTeManutencao::EnviarClick);
    ligar(btnCancelarCTe, &TfrmCTeManutencao::CancelarClick);
    ligar(btnCartaCorrecao, &TfrmCTeManutencao::CartaCorrecaoClick);
    ligar(btnEnviarEmail, &TfrmCTeManutencao::EnviarEmailClick);
    ligar(btnStatusServico, &TfrmCTeManutencao::StatusServicoClick);
    ligar(btnConsultarSituacao, &TfrmCTeManutencao::ConsultarSituacaoClick);
    ligar(btnCarregarXML, &TfrmCTeManutencao::CarregarXMLClick);
    ligar(btnInutilizar, &TfrmCTeManutencao::InutilizarClick);
    ligar(btnRelatorios, &TfrmCTeManutencao::RelatoriosClick);
    ligar(btnGerarPDF, &TfrmCTeManutencao::BtnCteArquivoPDFClick);
    ligar(btnImprimirCTe, &TfrmCTeManutencao::BtnImprimirCTeClick);
    ligar(btnVisualizarCTe, &TfrmCTeManutencao::BtnVisualizarCTeClick);
    ligar(btnGerarXML, &TfrmCTeManutencao::btnCTeSalvarClick);
    const auto ligarBotao = [this](QPushButton* b, void (TfrmCTeManutencao::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] {
            try {
                (this->*f)();
            } catch (const framework::EAbort&) {
            } catch (const std::exception& e) {
                TMensagemControl::FecharAguardar();
                TMensagemControl::ShowErro(platform::db::ErrorText(e));
            }
        });
    };
    ligarBotao(btnEventoSalvar, &TfrmCTeManutencao::btnEventoSalvarClick);
    ligarBotao(btnEventoImprimir, &TfrmCTeManutencao::btnEventoImprimirClick);
    ligarBotao(btnEventoSalvarPDF, &TfrmCTeManutencao::btnEventoSalvarPDFClick);
    ligarBotao(btnEventoVisualizar, &TfrmCTeManutencao::btnEventoVisualizarClick);
    ligarBotao(btnEventoEnviarEmail, &TfrmCTeManutencao::btnEventoEnviarEmailClick);
}

void TfrmCTeManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    ConfigurarExportacao(QStringLiteral("CT-e e CT-e OS"), PodeExportar);
    ConfigurarBusca(
        QStringLiteral("Buscar pelo número do CT-e"),
        {framework::TCampoBusca::Criar(QStringLiteral("ID_CTE"), QStringLiteral("Número"),
                                       framework::TModoBusca::bmInteiroExato, QString(), false)},
        false, true, [this](const QString& Texto, const QStringList& Valores) {
            ConsultarNumero(Texto, Valores);
        });
    const QDate hoje = QDate::currentDate();
    FFim = hoje;
    FInicio = InicioPeriodoPadraoCTe(hoje);
    ConfigurarPeriodo(
        edPeriodoInicio, edPeriodoFim, FInicio, FFim, nullptr, {QStringLiteral("DT_HORA_EMISSAO")},
        0, [this](const QDate& Inicio, const QDate& Fim) { ConsultarPeriodo(Inicio, Fim); });
    AtualizarAcoes();
}

void TfrmCTeManutencao::showEvent(QShowEvent* Evento) {
    framework::TfrmBasicaManutencao::showEvent(Evento);
    if (!FCarregada) {
        FCarregada = true;
        try {
            CarregarLista(FNumero, FInicio, FFim);
        } catch (const std::exception& e) {
            ExibirEstado(platform::db::ErrorText(e));
        }
    }
}

void TfrmCTeManutencao::LimparFiltrosClick() {
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
    const QDate hoje = QDate::currentDate();
    if (edPeriodoFim)
        edPeriodoFim->DefinirData(hoje);
    if (edPeriodoInicio)
        edPeriodoInicio->DefinirData(InicioPeriodoPadraoCTe(hoje));
}

QVariant TfrmCTeManutencao::Valor(const char* Campo) const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0 ||
        Lista.FieldIndex(QLatin1String(Campo)) < 0)
        return {};
    return Lista.Value(QLatin1String(Campo));
}

TLinhaListaCTe TfrmCTeManutencao::LinhaAtual() const {
    TLinhaListaCTe l;
    l.Existe = Lista.Active() && !Lista.IsEmpty() && Lista.RecNo() >= 0;
    if (l.Existe) {
        l.Situacao = Valor("ID_STATUS").toString().trimmed();
        l.Chave = Valor("AUT_CHAVE").toString().trimmed();
    }
    return l;
}

int TfrmCTeManutencao::QuantidadeSelecionada() const {
    return gridDados->QuantidadeSelecionada();
}

void TfrmCTeManutencao::CarregarLista(int Numero, const QDate& Inicio, const QDate& Fim) {
    QVariantList marco;
    if (Lista.Active() && !Lista.IsEmpty() && Lista.RecNo() >= 0)
        marco = {Valor("ID_CTE"), Valor("ID_CTE_SERIE")};
    FCarregando = true;
    try {
        CarregarListaCTe(Lista, Numero, Inicio, Fim);
        gridDados->Recarregar();
        // The highest number first, then the highest series.
        gridDados->Ordenar(0, Qt::DescendingOrder);
        if (!marco.isEmpty() && marco[0].toInt() > 0)
            Lista.Locate({QStringLiteral("ID_CTE"), QStringLiteral("ID_CTE_SERIE")}, marco);
        gridDados->Recarregar();
    } catch (...) {
        FCarregando = false;
        RegistroAlterado();
        throw;
    }
    FCarregando = false;
    if (Numero < 1)
        IndicarPeriodoAplicado(Inicio, Fim);
    else
        IndicarPeriodoAplicado({}, {});
    RegistroAlterado();
}

void TfrmCTeManutencao::Recarregar() {
    CarregarLista(FNumero, FInicio, FFim);
}

void TfrmCTeManutencao::ConsultarNumero(const QString& Texto, const QStringList& Valores) {
    const int numero = NumeroBuscaCTe(Texto, Valores);
    CarregarLista(numero, FInicio, FFim);
    FNumero = numero;
}

void TfrmCTeManutencao::ConsultarPeriodo(const QDate& Inicio, const QDate& Fim) {
    if (!PeriodoCTeAlterado(FInicio, FFim, Inicio, Fim))
        return;
    CarregarLista(FNumero, Inicio, Fim);
    FInicio = Inicio;
    FFim = Fim;
}

void TfrmCTeManutencao::RegistroAlterado() {
    if (FCarregando || FDestruindo)
        return;
    const TLinhaListaCTe linha = LinhaAtual();
    if (linha.Existe) {
        const int numero = Valor("ID_CTE").toInt();
        const int serie = Valor("ID_CTE_SERIE").toInt();
        CarregarEventosCTe(qryEventos, numero, serie);
        edEventoNumero->setText(QString::number(numero).right(9));
        edEventoSerie->setText(QString::number(serie).right(3));
        edEventoChave->setText(linha.Chave.isEmpty() ? QString()
                                                     : dfe::util::FormatarChaveAcesso(linha.Chave));
    } else {
        qryEventos.Close();
        edEventoNumero->clear();
        edEventoSerie->clear();
        edEventoChave->clear();
    }
    gridEventos->Recarregar();
    const bool eventos = qryEventos.Active() && !qryEventos.IsEmpty();
    for (QPushButton* b : {btnEventoSalvar, btnEventoImprimir, btnEventoEnviarEmail,
                           btnEventoSalvarPDF, btnEventoVisualizar})
        b->setEnabled(eventos);
    AtualizarAcoes();
}

void TfrmCTeManutencao::AtualizarAcoes() {
    if (FDestruindo || !cad_Clonar)
        return;
    const int registros = Lista.Active() ? Lista.RecordCount() : 0;
    const TAcoesListaCTe a = AcoesListaCTe(LinhaAtual(), registros);
    AtualizarAcoesCadastro(a.Novo, a.Editar, a.Excluir);
    const bool livre = !CadastroExibido();
    const std::pair<QAction*, bool> comandos[] = {
        {cad_Clonar, a.Clonar},
        {btnEnviarCTe, a.Enviar},
        {btnCancelarCTe, a.Cancelar},
        {btnCartaCorrecao, a.CartaCorrecao},
        {btnVisualizarCTe, a.Visualizar},
        {btnImprimirCTe, a.Imprimir},
        {btnGerarPDF, a.GerarPDF},
        {btnGerarXML, a.GerarXML},
        {btnEnviarEmail, a.Email},
        {btnStatusServico, a.Status},
        {btnConsultarSituacao, a.Consultar},
        {btnCarregarXML, a.CarregarXML},
        {btnInutilizar, a.Inutilizar},
        {btnRelatorios, a.Relatorios},
    };
    for (const auto& [acao, ligado] : comandos)
        acao->setEnabled(livre && ligado);
}

bool TfrmCTeManutencao::Direito(TAcaoCadastroSimples Acao) const {
    return PermiteAcaoCadastro(Acao);
}

bool TfrmCTeManutencao::PodeFechar() const {
    if (FFicha && !FFicha->PodeFechar())
        return false;
    return !CadastroExibido();
}

QString TfrmCTeManutencao::OrientacaoFechamento() const {
    return framework::kOrientacaoFechamentoPadrao;
}

bool TfrmCTeManutencao::PodeAbrirAba() const {
    return !FFicha && !AbaEvento() && !CadastroExibido();
}

TfrmCTeCadastro* TfrmCTeManutencao::Ficha() const {
    return FFicha.data();
}

framework::TfrmBasicaCadastroAba* TfrmCTeManutencao::AbaEvento() const {
    if (FEditorCancelamento)
        return FEditorCancelamento.data();
    if (FEditorCartaCorrecao)
        return FEditorCartaCorrecao.data();
    if (FEditorEmail)
        return FEditorEmail.data();
    return nullptr;
}

TdCTe& TfrmCTeManutencao::SessaoFiscal() {
    if (!FSessaoFiscal) {
        FSessaoFiscal =
            Servicos().CriarModulo ? Servicos().CriarModulo() : std::make_unique<TdCTe>();
        // A CT-e the schemas refuse is shown in the validation window; nothing was written.
        FSessaoFiscal->AoErroValidacao = [](const QString& curto, const QString& completo) {
            framework::TfrmNFEletronicaValidacao::MostrarMensagem(
                curto, completo, framework::TMsgValidacaoDFeTipo::tpCTe);
        };
    }
    return *FSessaoFiscal;
}

void TfrmCTeManutencao::ExecutarFiscal(const std::function<void()>& Operacao) {
    TdCTe& m = SessaoFiscal();
    framework::ExecutarComProgressoFiscal(m.AoProgresso, Operacao);
}

void TfrmCTeManutencao::ConferirSelecao(TSelecaoCTe Comando) const {
    const QString recusa =
        RecusaSelecaoCTe(Comando, QuantidadeSelecionada(), LinhaAtual().Existe, Usuario());
    if (!recusa.isEmpty())
        Recusar(recusa);
}

cte::TModeloCTe TfrmCTeManutencao::ModeloAtual() const {
    return ModeloCTeDoCadastro(Valor("ID_MODELO").toInt());
}

// ---- records ----

void TfrmCTeManutencao::NovoClick() {
    if (!PodeAbrirAba())
        return;
    // The button's state is no right: the insert right is checked here again.
    if (!Direito(TAcaoCadastroSimples::csIncluir))
        return;
    TIdentificacaoCTe id;
    try {
        id = CriarCTe(Usuario(), QDateTime::currentDateTime());
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(
            QStringLiteral("Erro"),
            QStringLiteral("Ocorreu um erro ao confirmar os dados da CTe.\r\n\r\n") +
                platform::db::ErrorText(e));
        return;
    }
    try {
        AbrirEditor(id.Serie, id.Numero);
    } catch (const std::exception& e) {
        Recarregar();
        TMensagemControl::ShowAviso(
            QStringLiteral("Erro"),
            QStringLiteral("Ocorreu um erro ao confirmar os dados da CTe.\r\n\r\n") +
                platform::db::ErrorText(e));
    }
}

void TfrmCTeManutencao::EditarClick() {
    if (!cad_Editar->isEnabled() || !PodeAbrirAba())
        return;
    if (!Direito(TAcaoCadastroSimples::csEditar) || !LinhaAtual().AbertoSemChave())
        return;
    const QString recusa =
        RecusaSelecaoCTe(TSelecaoCTe::Editar, QuantidadeSelecionada(), true, Usuario());
    if (!recusa.isEmpty()) {
        TMensagemControl::ShowInformacao(QStringLiteral("Editar"), recusa);
        return;
    }
    AbrirEditor(Valor("ID_CTE_SERIE").toInt(), Valor("ID_CTE").toInt());
}

void TfrmCTeManutencao::AbrirEditor(int Serie, int Numero) {
    if (FFicha)
        return;
    TfrmCTeCadastro* ficha = TfrmCTeCadastro::CriarForm(this, false, false, Serie, Numero);
    FFicha = ficha;
    ficha->setProperty("cteNumero", Numero);
    ficha->setProperty("cteSerie", Serie);
    try {
        MostrarCadastro(
            ficha, [this] { GravarEditor(); }, [this] { FecharEditor(); });
    } catch (...) {
        FFicha = nullptr;
        EncerrarCadastro();
        delete ficha;
        throw;
    }
    AtualizarAcoes();
}

void TfrmCTeManutencao::GravarEditor() {
    if (!FFicha)
        return;
    if (!Direito(TAcaoCadastroSimples::csEditar) && !Direito(TAcaoCadastroSimples::csIncluir))
        return;
    const int numero = FFicha->property("cteNumero").toInt();
    const int serie = FFicha->property("cteSerie").toInt();
    try {
        FFicha->Gravar();
    } catch (const framework::EAbort&) {
        return;
    } catch (const std::exception& e) {
        TMensagemControl::FecharAguardar();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    FFicha = nullptr;
    EncerrarCadastro();
    Recarregar();
    Lista.Locate({QStringLiteral("ID_CTE"), QStringLiteral("ID_CTE_SERIE")}, {numero, serie});
    gridDados->Recarregar();
    RegistroAlterado();
}

void TfrmCTeManutencao::FecharEditor() {
    FFicha = nullptr;
    EncerrarCadastro();
    Recarregar();
}

void TfrmCTeManutencao::ExcluirClick() {
    if (!cad_Excluir->isEnabled() || !PodeAbrirAba())
        return;
    if (!Direito(TAcaoCadastroSimples::csExcluir) || !LinhaAtual().AbertoSemChave())
        return;
    const QString recusa =
        RecusaSelecaoCTe(TSelecaoCTe::Excluir, QuantidadeSelecionada(), true, Usuario());
    if (!recusa.isEmpty()) {
        TMensagemControl::ShowInformacao(QStringLiteral("Excluir"), recusa);
        return;
    }
    if (!Sim(QStringLiteral("%1, deseja realmente excluir o registro selecionado?").arg(Usuario()),
             QStringLiteral("Excluir")))
        return;
    ExcluirCTe(Valor("ID_CTE").toInt(), Valor("ID_CTE_SERIE").toInt());
    Recarregar();
}

void TfrmCTeManutencao::AtualizarClick() {
    Recarregar();
}

void TfrmCTeManutencao::ClonarClick() {
    if (!cad_Clonar->isEnabled() || !LinhaAtual().Existe)
        return;
    // A copy is a new CT-e: the insert right is checked here again.
    if (!Direito(TAcaoCadastroSimples::csIncluir))
        return;
    ConferirSelecao(TSelecaoCTe::Clonar);
    if (!Sim(QStringLiteral("%1, deseja realmente criar uma cópia do CTE selecionado?")
                 .arg(Usuario()),
             QStringLiteral("Criar Cópia")))
        return;
    try {
        ClonarCTe(Valor("ID_CTE").toInt(), Valor("ID_CTE_SERIE").toInt());
    } catch (const std::exception& e) {
        if (platform::db::ErrorText(e).toUpper().contains(QLatin1String("OPERATION ABORTED")))
            return;
        throw;
    }
    Recarregar();
}

// ---- fiscal commands ----

void TfrmCTeManutencao::EnviarClick() {
    if (!btnEnviarCTe->isEnabled())
        return;
    // Sending changes the CT-e: the edit right is checked here again.
    if (!Direito(TAcaoCadastroSimples::csEditar))
        return;
    ConferirSelecao(TSelecaoCTe::Enviar);
    const int numero = Valor("ID_CTE").toInt();
    const int serie = Valor("ID_CTE_SERIE").toInt();
    if (!Valor("AUT_CHAVE").toString().trimmed().isEmpty() ||
        !ChaveGravada(numero, serie).isEmpty()) {
        TMensagemControl::ShowAviso(
            t::kTitulo,
            QStringLiteral("Já existe uma chave gravada. Consulte a situação antes de enviar."));
        return;
    }
    const int modelo = Valor("ID_MODELO").toInt();
    try {
        ExecutarFiscal([&] { SessaoFiscal().Enviar(numero, serie, ModeloCTeDoCadastro(modelo)); });
    } catch (const framework::EAbort&) {
    } catch (const std::exception& e) {
        TMensagemControl::FecharAguardar();
        TMensagemControl::ShowErroComTitulo(
            QStringLiteral("Erro"),
            QStringLiteral("Ocorreu o seguinte erro ao tentar enviar o CTe:\r\n") +
                platform::db::ErrorText(e));
    }
    Recarregar();
}

void TfrmCTeManutencao::StatusServicoClick() {
    TdCTe& m = SessaoFiscal();
    m.Configurar(cte::TModeloCTe::moCTe);
    ExecutarFiscal([&] { m.FxCTe().WebServices().StatusServico().Executar(); });
    const auto& s = m.FxCTe().WebServices().StatusServico();
    const TTextoStatusServicoCTe texto = TextoStatusServicoCTe(s.cStat, s.xMotivo, s.xObs, s.TMed);
    if (texto.Erro)
        TMensagemControl::ShowErroComTitulo(QStringLiteral("Status webservice CT-e"), texto.Texto);
    else
        TMensagemControl::ShowInformacao(QStringLiteral("Status webservice CT-e"), texto.Texto);
}

void TfrmCTeManutencao::ConsultarSituacaoClick() {
    if (!Lista.Active() || Lista.IsEmpty() || !LinhaAtual().Existe)
        return;
    // The query records what the authority knows: the edit right is checked here again.
    if (!Direito(TAcaoCadastroSimples::csEditar))
        return;
    const int numero = Valor("ID_CTE").toInt();
    const int serie = Valor("ID_CTE_SERIE").toInt();
    const QString situacao = Valor("ID_STATUS").toString().trimmed();
    const QString chaveGravada = Valor("AUT_CHAVE").toString().trimmed();
    TdCTe& m = SessaoFiscal();
    m.Configurar(ModeloAtual());
    cte::TFxCTe& fx = m.FxCTe();
    fx.Conhecimentos().Clear();
    const QString xml = LerXMLCTe(numero, serie);
    bool carregado = false;
    if (!xml.trimmed().isEmpty()) {
        try {
            carregado = fx.Conhecimentos().LoadFromString(xml);
        } catch (const std::exception&) {
            carregado = false;
        }
    }
    if (!carregado || fx.Conhecimentos().Count() < 1)
        Recusar(QStringLiteral("Não foi possível carregar o XML do CT-e para consulta."));
    const QString chave = fx.Conhecimentos().Items(0).NumID();
    if (!chaveGravada.isEmpty() && chaveGravada != chave)
        Recusar(QStringLiteral("A chave do XML diverge da chave gravada no CT-e."));

    ExecutarFiscal([&] { fx.Consultar(QString(), false); });
    const cte::TCTeConsulta& c = fx.WebServices().Consulta();
    const int codigo = c.cStat();
    const QString formatada = dfe::util::FormatarChaveAcesso(chave);
    switch (RamoConsultaCTe(codigo)) {
        case TRamoConsultaCTe::Autorizada:
            m.RecuperarAutorizacao(numero, serie, chave);
            TMensagemControl::ShowInformacao(
                QStringLiteral("Autorizada"),
                QStringLiteral("CT-e autorizado para uso.\r\rChave de acesso: \r") + formatada);
            break;
        case TRamoConsultaCTe::Cancelada:
            if (situacao != QLatin1String("C"))
                m.RecuperarCancelamento(numero, serie, chave, xml);
            TMensagemControl::ShowInformacao(
                QStringLiteral("Cancelada"),
                QStringLiteral("CT-e cancelado.\r\rChave de acesso: \r") + formatada);
            break;
        case TRamoConsultaCTe::Denegada:
            if (situacao != QLatin1String("D")) {
                const dfe::TProcDFe& prot = c.protCTe();
                // The writer's order: protocol, receipt time, code, text.
                m.GravarStatus(numero, serie, prot.nProt.trimmed(), prot.dhRecbto, codigo,
                               TextoDenegacaoCTe(codigo));
                Recarregar();
            }
            TMensagemControl::ShowInformacao(
                QStringLiteral("Denegado"),
                QStringLiteral("CT-e denegado.\r\rChave de acesso: \r") + formatada);
            break;
        case TRamoConsultaCTe::NaoLocalizada:
            NaoLocalizado(numero, serie, chave, xml, c.procEventoCTe().Count());
            return;
        case TRamoConsultaCTe::Outro:
            TMensagemControl::ShowErroComTitulo(
                QStringLiteral("Erro"),
                QStringLiteral("Ocorreu o seguinte erro ao consultar o CT-e\r\n\r\n") + c.Msg() +
                    QStringLiteral("\r\n\r\nChave de acesso: \r\n") + formatada);
            break;
    }
    if (fx.Conhecimentos().Count() > 0) {
        const cte::Conhecimento& doc = fx.Conhecimentos().Items(0);
        const dfe::TProcDFe& prot = c.protCTe();
        m.GravarEvento(numero, serie, QStringLiteral("CONS"), QStringLiteral("Consulta Situação"),
                       1, prot.dhRecbto, QString(), prot.dhRecbto, prot.nProt.trimmed(), codigo,
                       prot.xMotivo, QString(), doc.XMLOriginal(), {});
    }
    Recarregar();
}

void TfrmCTeManutencao::NaoLocalizado(int Numero, int Serie, const QString& Chave,
                                      const QString& XML, int Eventos) {
    TNaoLocalizadoCTe l;
    l.Situacao = Valor("ID_STATUS").toString().trimmed();
    l.Chave = Valor("AUT_CHAVE").toString().trimmed();
    l.Protocolo = Valor("AUT_PROTOCOLO").toString().trimmed();
    l.XMLAssinado = dfe::util::XmlEstaAssinado(XML);
    l.Eventos = Eventos;
    l.CodigoRecusa = Valor("AUT_STCODIGO").toInt();
    if (!ReenvioOferecidoCTe(l)) {
        TMensagemControl::ShowAviso(t::kTitulo, t::NaoLocalizadoAviso());
        return;
    }
    const cte::TModeloCTe modelo = ModeloAtual();
    TdCTe& m = SessaoFiscal();
    if (Sim(t::PerguntaReenvio(Chave), t::kTitulo)) {
        try {
            ExecutarFiscal([&] { m.Reenviar(Numero, Serie, Chave, XML, modelo); });
        } catch (const framework::EAbort&) {
            return;
        } catch (const std::exception& e) {
            TMensagemControl::FecharAguardar();
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
            return;
        }
        Recarregar();
        TMensagemControl::ShowInformacao(t::kTitulo,
                                         QStringLiteral("CT-e autorizado após o reenvio."));
        return;
    }
    // A refusal recorded at sending: the key may go, so that the corrected CT-e gets another.
    if (!DescarteOferecidoCTe(l) || !Sim(t::PerguntaDescarte(Chave), t::kTitulo))
        return;
    try {
        ExecutarFiscal([&] { m.DescartarChave(Numero, Serie, Chave, XML, modelo); });
    } catch (const framework::EAbort&) {
        return;
    } catch (const std::exception& e) {
        TMensagemControl::FecharAguardar();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    Recarregar();
    TMensagemControl::ShowInformacao(t::kTitulo, t::ChaveDescartada());
}

// ---- embedded tabs ----

void TfrmCTeManutencao::AbrirAbaEvento(framework::TfrmBasicaCadastroAba* Aba,
                                       std::function<bool()> Confirmar,
                                       std::function<void()> Depois) {
    // A refusal or failure of the tab's operation is shown and keeps the tab open.
    auto salvar = [this, Confirmar = std::move(Confirmar), Depois = std::move(Depois)] {
        try {
            if (!Confirmar())
                return;
        } catch (const framework::EAbort&) {
            return;
        } catch (const std::exception& e) {
            TMensagemControl::FecharAguardar();
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
            return;
        }
        FecharAbaEvento();
        if (Depois)
            Depois();
    };
    try {
        MostrarCadastro(Aba, std::move(salvar), [this] { FecharAbaEvento(); });
    } catch (...) {
        EncerrarCadastro();
        delete Aba;
        throw;
    }
    AtualizarAcoes();
}

void TfrmCTeManutencao::FecharAbaEvento() {
    FEditorCancelamento = nullptr;
    FEditorCartaCorrecao = nullptr;
    FEditorEmail = nullptr;
    EncerrarCadastro();
    AtualizarAcoes();
}

void TfrmCTeManutencao::CancelarClick() {
    if (!btnCancelarCTe->isEnabled() || !PodeAbrirAba() || !VerificarFechamento())
        return;
    // A cancellation changes the CT-e: the edit right is checked here again.
    if (!Direito(TAcaoCadastroSimples::csEditar))
        return;
    ConferirSelecao(TSelecaoCTe::Cancelar);
    const QDateTime autorizacao = Valor("AUT_DTHORA").toDateTime();
    const QDateTime agora = Servicos().Agora ? Servicos().Agora() : QDateTime::currentDateTime();
    const qint64 horas = HorasDesdeAutorizacaoCTe(autorizacao, agora);
    if (PrazoCancelamentoCTeExcedido(horas) &&
        !Sim(MensagemPrazoCancelamentoCTe(autorizacao, horas),
             QStringLiteral("Prazo de cancelamento"), framework::MB_PERGUNTA_ERRO_NAO_PADRAO))
        return;
    {
        framework::TConsultaComConexao consulta = framework::AbrirConsultaFireDAC(
            QStringLiteral("select count(*) from TB_NFELETRONICA_CFG"), {});
        if (consulta.Consulta().Fields(0).AsInteger() < 1)
            Recusar(QStringLiteral("Confira a configuração de emissão do CT-e antes de cancelar."));
    }
    auto* aba = new TfrmCTeCancelamento(this);
    aba->FIDCTe = Valor("ID_CTE").toInt();
    aba->FSerie = Valor("ID_CTE_SERIE").toInt();
    aba->FChaveCTE = Valor("AUT_CHAVE").toString().trimmed();
    aba->FProtocolo = Valor("AUT_PROTOCOLO").toString().trimmed();
    aba->FXML = LerXMLCTe(aba->FIDCTe, aba->FSerie);
    aba->FModelo = ModeloAtual();
    if (Servicos().CriarModulo) {
        const cte::TModeloCTe modelo = aba->FModelo;
        aba->Transmitir = [modelo](const TSolicitacaoCancelamentoCTe& p, TDadosEventoCTe& e) {
            TransmitirCancelamentoCTe(modelo, p, e, Servicos().CriarModulo);
        };
    }
    aba->PrepararCampos();
    FEditorCancelamento = aba;
    AbrirAbaEvento(
        aba, [aba] { return aba->Confirmar(); }, [this] { Recarregar(); });
}

void TfrmCTeManutencao::CartaCorrecaoClick() {
    if (!btnCartaCorrecao->isEnabled() || !PodeAbrirAba() || !VerificarFechamento())
        return;
    if (!Direito(TAcaoCadastroSimples::csEditar))
        return;
    ConferirSelecao(TSelecaoCTe::CartaCorrecao);
    auto* aba = new TfrmCTeCartaCorrecao(this);
    aba->IdCTe = Valor("ID_CTE").toInt();
    aba->Serie = Valor("ID_CTE_SERIE").toInt();
    aba->Chave = Valor("AUT_CHAVE").toString().trimmed();
    aba->AUT_XML = LerXMLCTe(aba->IdCTe, aba->Serie);
    aba->ModeloCTe = ModeloAtual();
    aba->CriarModulo = Servicos().CriarModulo;
    try {
        aba->PrepararCampos();
    } catch (...) {
        delete aba;
        throw;
    }
    FEditorCartaCorrecao = aba;
    AbrirAbaEvento(
        aba, [aba] { return aba->Confirmar(); }, [this] { RegistroAlterado(); });
}

void TfrmCTeManutencao::EnviarEmailClick() {
    if (!btnEnviarEmail->isEnabled() || !PodeAbrirAba() || !VerificarFechamento())
        return;
    ConferirSelecao(TSelecaoCTe::Email);
    auto* aba = new TfrmCTeEnviarEmail(this);
    aba->CriarModulo = Servicos().CriarModulo;
    try {
        aba->PrepararEnvio(LerXMLCTe(Valor("ID_CTE").toInt(), Valor("ID_CTE_SERIE").toInt()),
                           ModeloAtual());
    } catch (...) {
        delete aba;
        throw;
    }
    FEditorEmail = aba;
    AbrirAbaEvento(aba, [aba] { return aba->Enviar(); }, {});
}

void TfrmCTeManutencao::CarregarXMLClick() {
    if (!btnCarregarXML->isEnabled() || !PodeAbrirAba() || !VerificarFechamento())
        return;
    if (!Lista.Active() || Lista.IsEmpty() || !LinhaAtual().Existe)
        return;
    // Importing records an authorisation: the edit right is checked here again.
    if (!Direito(TAcaoCadastroSimples::csEditar))
        return;
    const QString arquivo =
        Servicos().AbrirArquivoXML
            ? Servicos().AbrirArquivoXML()
            : QFileDialog::getOpenFileName(this, QStringLiteral("Carregar XML de Arquivo"),
                                           QString(), QStringLiteral("Arquivos XML (*.xml)"));
    if (arquivo.isEmpty())
        return;
    const bool supervisor = Servicos().ConfirmarSupervisor
                                ? Servicos().ConfirmarSupervisor()
                                : framework::TfrmLogin::ConfirmarSupervisor(true);
    if (!supervisor)
        return;
    const int numero = Valor("ID_CTE").toInt();
    const int serie = Valor("ID_CTE_SERIE").toInt();
    try {
        const cte::TModeloCTe modelo = ModeloAtual();
        ExecutarFiscal(
            [&] { SessaoFiscal().ImportarArquivoAutorizado(numero, serie, modelo, arquivo); });
    } catch (const framework::EAbort&) {
        return;
    } catch (const std::exception& e) {
        TMensagemControl::FecharAguardar();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    Recarregar();
    TMensagemControl::ShowInformacao(QStringLiteral("Arquivo XML"),
                                     QStringLiteral("XML carregado com sucesso."));
}

void TfrmCTeManutencao::InutilizarClick() {
    TMensagemControl::ShowInformacao(QStringLiteral("Informação"), t::Inutilizacao());
}

void TfrmCTeManutencao::RelatoriosClick() {
    if (Servicos().Relatorio)
        Servicos().Relatorio(framework::JanelaPrincipal(), kMenuCTe);
    else
        framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmRelacaoEmitidosCTe>(
            framework::JanelaPrincipal(), framework::UsuarioSessao(), kMenuCTe);
}

// ---- the DACTE ----

void TfrmCTeManutencao::PrepararDACTe(TdCTe& Modulo, const QString& XML, const QString& Falha) {
    cte::TConhecimentos& lista = Modulo.FxCTe().Conhecimentos();
    lista.Clear();
    bool carregado = false;
    try {
        carregado = lista.LoadFromString(XML);
    } catch (const std::exception&) {
        carregado = false;
    }
    if (!carregado || lista.Count() < 1)
        Recusar(Falha);
    cte::TCTe& documento = lista.Items(0).CTe();
    switch (Valor("ID_FORMA_PAGAMENTO").toInt()) {
        case 0:
            documento.ide().forPag = cte::TFormaPagamento::fpPago;
            break;
        case 1:
            documento.ide().forPag = cte::TFormaPagamento::fpAPagar;
            break;
        case 2:
            documento.ide().forPag = cte::TFormaPagamento::fpOutros;
            break;
        default:
            break;
    }
    Modulo.FxCTeDACTeRL1().Cancelada =
        Valor("ID_STATUS").toString().trimmed() == QLatin1String("C");
    TfrmCTeTipoImpressaoDACTe::EscolherFormatoImpressaoDACTe(Modulo, Servicos().EscolherFormato);
}

void TfrmCTeManutencao::BtnImprimirCTeClick() {
    if (!btnImprimirCTe->isEnabled() || !LinhaAtual().Existe)
        return;
    ConferirSelecao(TSelecaoCTe::Imprimir);
    TdCTe& m = SessaoFiscal();
    m.FxCTe().Conhecimentos().Clear();
    m.Configurar(ModeloAtual());
    const int numero = Valor("ID_CTE").toInt();
    const int serie = Valor("ID_CTE_SERIE").toInt();
    Recarregar();
    Lista.Locate({QStringLiteral("ID_CTE"), QStringLiteral("ID_CTE_SERIE")}, {numero, serie});
    const QString xml = LerXMLCTe(numero, serie);
    if (xml.trimmed().isEmpty())
        Recusar(QStringLiteral("XML da nota CT-e não foi encontrado."));
    m.FxCTeDACTeRL1().MostraPreview = false;
    PrepararDACTe(m, xml, QStringLiteral("Não foi possível ler o XML do CT-e."));
    m.FxCTe().Conhecimentos().Imprimir();
}

void TfrmCTeManutencao::BtnVisualizarCTeClick() {
    if (!btnVisualizarCTe->isEnabled() || !LinhaAtual().Existe)
        return;
    ConferirSelecao(TSelecaoCTe::Imprimir);
    const int numero = Valor("ID_CTE").toInt();
    const int serie = Valor("ID_CTE_SERIE").toInt();
    Recarregar();
    Lista.Locate({QStringLiteral("ID_CTE"), QStringLiteral("ID_CTE_SERIE")}, {numero, serie});
    const QString xml = LerXMLCTe(numero, serie);
    if (xml.trimmed().isEmpty())
        Recusar(QStringLiteral("XML do CT-e não foi encontrado."));
    TdCTe& m = SessaoFiscal();
    m.ConfigurarPreviaDACTe(ModeloAtual());
    PrepararDACTe(m, xml, QStringLiteral("Não foi possível ler o XML do CT-e."));
    m.FxCTeDACTeRL1().MostraPreview = true;
    cte::TCTe& documento = m.FxCTe().Conhecimentos().Items(0).CTe();
    documento.infModal().rodo().lota = cte::TLotacao::ltNao;
    m.FxCTe().Conhecimentos().Imprimir();
}

// ---- files of the selection ----

void TfrmCTeManutencao::BtnCteArquivoPDFClick() {
    if (!btnGerarPDF->isEnabled() || !LinhaAtual().Existe)
        return;
    ConferirSelecao(TSelecaoCTe::Arquivos);
    framework::TConfigINIEnvioCTe& ini = framework::ConfigINI().EnvioCTe();
    const QString pasta =
        EscolherPasta(this, QStringLiteral("Informe o diretorio onde deseja salvar o arquivo PDF:"),
                      ini.PathPDF());
    if (pasta.isEmpty())
        return;
    try {
        TdCTe& m = SessaoFiscal();
        m.Configurar(ModeloAtual());
        m.FxCTeDACTeRL1().SetPathPDF(pasta);
        const int colNumero = Lista.FieldIndex(QStringLiteral("ID_CTE"));
        const int colSerie = Lista.FieldIndex(QStringLiteral("ID_CTE_SERIE"));
        const int colSituacao = Lista.FieldIndex(QStringLiteral("ID_STATUS"));
        for (int p : gridDados->PosicoesSelecionadas()) {
            if (Lista.ValueAt(p, colSituacao).toString().trimmed() != QLatin1String("E"))
                continue;
            const int numero = Lista.ValueAt(p, colNumero).toInt();
            cte::TConhecimentos& lista = m.FxCTe().Conhecimentos();
            lista.Clear();
            bool carregado = false;
            try {
                carregado =
                    lista.LoadFromString(LerXMLCTe(numero, Lista.ValueAt(p, colSerie).toInt()));
            } catch (const std::exception&) {
                carregado = false;
            }
            if (!carregado || lista.Count() < 1)
                throw platform::db::DbError(
                    QStringLiteral("Não foi possível ler o CT-e número %1 selecionada.")
                        .arg(numero, 9, 10, QLatin1Char('0')));
            lista.ImprimirPDF();
        }
    } catch (const std::exception& e) {
        TMensagemControl::FecharAguardar();
        TMensagemControl::ShowErroComTitulo(
            QStringLiteral("Erro"),
            QStringLiteral("Ocorreu o seguinte erro ao tentar salvar o CT-e:\r\n") +
                platform::db::ErrorText(e));
        return;
    }
    ini.SetPathPDF(pasta);
    TMensagemControl::ShowInformacao(
        QStringLiteral("Informação"),
        QStringLiteral("Arquivo(s) PDF salvo(s) no diretório \"%1\"").arg(pasta));
}

void TfrmCTeManutencao::btnCTeSalvarClick() {
    if (!btnGerarXML->isEnabled() || !LinhaAtual().Existe)
        return;
    ConferirSelecao(TSelecaoCTe::Arquivos);
    framework::TConfigINIEnvioCTe& ini = framework::ConfigINI().EnvioCTe();
    const QString pasta = EscolherPasta(this, QStringLiteral("Salvar CT-e"), ini.PathXML());
    if (pasta.isEmpty())
        return;
    try {
        const int colNumero = Lista.FieldIndex(QStringLiteral("ID_CTE"));
        const int colSerie = Lista.FieldIndex(QStringLiteral("ID_CTE_SERIE"));
        const int colSituacao = Lista.FieldIndex(QStringLiteral("ID_STATUS"));
        const int colChave = Lista.FieldIndex(QStringLiteral("AUT_CHAVE"));
        for (int p : gridDados->PosicoesSelecionadas()) {
            const QString situacao = Lista.ValueAt(p, colSituacao).toString().trimmed();
            if (situacao != QLatin1String("E") && situacao != QLatin1String("C"))
                continue;
            const int numero = Lista.ValueAt(p, colNumero).toInt();
            const QString chave = Lista.ValueAt(p, colChave).toString().trimmed();
            if (!ChaveDeArquivo(chave))
                throw platform::db::DbError(
                    QStringLiteral("O CT-e %1 não possui uma chave de acesso válida.").arg(numero));
            // The stored bytes as they are: the signed document in the encoding it declares.
            GravarArquivo(QDir(pasta).filePath(chave + QStringLiteral("-procCTe.xml")),
                          LerXMLCTe(numero, Lista.ValueAt(p, colSerie).toInt()).toUtf8());
        }
    } catch (const std::exception& e) {
        TMensagemControl::ShowErroComTitulo(
            QStringLiteral("Erro"),
            QStringLiteral("Ocorreu o seguinte erro ao tentar salvar o CT-e:\r\n") +
                platform::db::ErrorText(e));
        return;
    }
    ini.SetPathXML(pasta);
    TMensagemControl::ShowInformacao(
        QStringLiteral("Informação"),
        QStringLiteral("Arquivo(s) XML salvo(s) no diretório \"%1\"").arg(pasta));
}

void TfrmCTeManutencao::btnEventoSalvarClick() {
    if (!qryEventos.Active() || qryEventos.IsEmpty() || qryEventos.RecNo() < 0 ||
        !LinhaAtual().Existe)
        return;
    const QString xml = LerXMLEventoCTe(Valor("ID_CTE").toInt(), Valor("ID_CTE_SERIE").toInt(),
                                        qryEventos.Value(QStringLiteral("ID_EVENTO")).toLongLong());
    if (xml.trimmed().isEmpty())
        Recusar(QStringLiteral("Evento não possui XML para salvar!"));
    framework::TConfigINIEnvioCTe& ini = framework::ConfigINI().EnvioCTe();
    const QString proposto = QDir(ini.PathXML())
                                 .filePath(Valor("AUT_CHAVE").toString().trimmed() +
                                           QStringLiteral("-procEventoCTe.xml"));
    const QString arquivo =
        Servicos().SalvarArquivoXML
            ? Servicos().SalvarArquivoXML(proposto)
            : QFileDialog::getSaveFileName(this, QStringLiteral("Salvar Evento"), proposto,
                                           QStringLiteral("Arquivos XML (*.XML)"));
    if (arquivo.isEmpty())
        return;
    try {
        GravarArquivo(arquivo, xml.toUtf8());
    } catch (const std::exception& e) {
        TMensagemControl::ShowErroComTitulo(
            QStringLiteral("Erro"),
            QStringLiteral("Ocorreu o seguinte erro ao tentar salvar o evento:\r\n") +
                platform::db::ErrorText(e));
        return;
    }
    ini.SetPathXML(QFileInfo(arquivo).absolutePath());
    TMensagemControl::ShowInformacao(
        QStringLiteral("Informação"),
        QStringLiteral("Arquivo \"%1\" salvo corretamente!").arg(arquivo));
}

QString TfrmCTeManutencao::XMLEvento() {
    if (!qryEventos.Active() || qryEventos.IsEmpty() || qryEventos.RecNo() < 0 ||
        !LinhaAtual().Existe)
        return {};
    const int numero = Valor("ID_CTE").toInt();
    const int serie = Valor("ID_CTE_SERIE").toInt();
    const QString tipo = qryEventos.Value(QStringLiteral("TIPO")).toString().trimmed();
    // A correction letter prints its own row's letter, so an older one can be printed again.
    if (tipo == QLatin1String("CANC") || tipo == QLatin1String("CCE"))
        return LerXMLEventoCTe(numero, serie,
                               qryEventos.Value(QStringLiteral("ID_EVENTO")).toLongLong());
    return {};
}

void TfrmCTeManutencao::CarregarEvento(TdCTe& Modulo, const QString& XMLEvento) {
    cte::TFxCTe& fx = Modulo.FxCTe();
    fx.Conhecimentos().Clear();
    fx.Conhecimentos().LoadFromString(
        LerXMLCTe(Valor("ID_CTE").toInt(), Valor("ID_CTE_SERIE").toInt()));
    fx.EventoCTe().Evento.Clear();
    if (!fx.EventoCTe().LerXMLFromString(XMLEvento))
        Recusar(QStringLiteral("Evento não possui arquivo XML"));
}

void TfrmCTeManutencao::btnEventoImprimirClick() {
    const QString xml = XMLEvento();
    if (xml.trimmed().isEmpty())
        Recusar(QStringLiteral("Evento não possui arquivo XML"));
    TdCTe& m = SessaoFiscal();
    m.Configurar(ModeloAtual());
    int copias = 1;
    QString impressora;
    if (Servicos().DialogoImpressao) {
        if (!Servicos().DialogoImpressao(copias, impressora))
            return;
    } else {
        QPrinter printer;
        QPrintDialog dialogo(&printer, this);
        dialogo.setOption(QAbstractPrintDialog::PrintToFile, false);
        if (dialogo.exec() != QDialog::Accepted)
            return;
        copias = printer.copyCount();
        impressora = printer.printerName();
    }
    m.FxCTeDACTeRL1().MostraPreview = false;
    m.FxCTeDACTeRL1().SetNumCopias(copias);
    m.FxCTeDACTeRL1().Impressora = impressora;
    CarregarEvento(m, xml);
    m.FxCTe().ImprimirEvento();
}

void TfrmCTeManutencao::btnEventoSalvarPDFClick() {
    const QString xml = XMLEvento();
    if (xml.trimmed().isEmpty())
        Recusar(QStringLiteral("Evento não possui arquivo XML"));
    TdCTe& m = SessaoFiscal();
    m.Configurar(ModeloAtual());
    const QString pasta = EscolherPasta(
        this, QStringLiteral("Informe o diretorio onde deseja salvar o arquivo PDF:"), QString());
    if (pasta.isEmpty())
        return;
    m.FxCTeDACTeRL1().SetPathPDF(pasta);
    m.FxCTeDACTeRL1().MostraPreview = false;
    CarregarEvento(m, xml);
    m.FxCTe().ImprimirEventoPDF();
    TMensagemControl::ShowInformacao(
        QStringLiteral("Informação"),
        QStringLiteral("Arquivo PDF salvo no diretório \"%1\"").arg(pasta));
}

void TfrmCTeManutencao::btnEventoVisualizarClick() {
    const QString xml = XMLEvento();
    if (xml.trimmed().isEmpty())
        Recusar(QStringLiteral("Evento não possui arquivo XML"));
    TdCTe& m = SessaoFiscal();
    m.Configurar(ModeloAtual());
    m.FxCTeDACTeRL1().MostraPreview = true;
    CarregarEvento(m, xml);
    m.FxCTe().ImprimirEvento();
}

void TfrmCTeManutencao::btnEventoEnviarEmailClick() {
    if (!qryEventos.Active() || qryEventos.IsEmpty() || !LinhaAtual().Existe)
        return;
    QString para;
    if (!TMensagemControl::SolicitarTexto(QStringLiteral("Email"),
                                          QStringLiteral("Informe para qual email deseja enviar:"),
                                          para, true))
        return;
    const QString xml = XMLEvento();
    const QString falta = ValidarEnvioEmailEvento(para, xml);
    if (!falta.isEmpty())
        Recusar(falta);
    // A malformed address is refused before anything is sent.
    if (!platform::net::IsValidMailAddress(para.trimmed()))
        Recusar(QStringLiteral("E-mail do destinatário inválido: %1.").arg(para.trimmed()));
    TdCTe& m = SessaoFiscal();
    m.Configurar(ModeloAtual());
    m.ConfigurarEmail();
    CarregarEvento(m, xml);
    ExecutarFiscal(
        [&] { m.FxCTe().EnviarEmailEvento(para.trimmed(), QStringLiteral("CT-e - Evento")); });
    TMensagemControl::ShowInformacao(QStringLiteral("Informação"),
                                     QStringLiteral("Email enviado com sucesso!"));
}

// ---- registration ----

void RegistrarTelasCTe(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaRelatorio<TfrmRelacaoEmitidosCTe>(
        QStringLiteral("TfrmRelacaoEmitidosCTe"));
    Comandos.RegistrarTelaLista(
        QStringLiteral("TfrmCTeManutencao"), [](QWidget* dono, const QString& chave) {
            framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmCTeManutencao>(dono, chave);
        });
}

}  // namespace transport
