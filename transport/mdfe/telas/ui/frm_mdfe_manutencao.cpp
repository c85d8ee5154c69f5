#include "transport/mdfe/telas/ui/frm_mdfe_manutencao.h"

#include "transport/mdfe/telas/ui/frm_mdfe_cadastro.h"

#include "framework/common/core/basico.h"
#include "framework/forms/ui/barra_comandos_lista.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/progresso_fiscal.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "transport/mdfe/emission/core/autorizacao_mdfe.h"
#include "transport/mdfe/emission/store/dm_mdfe.h"
#include "transport/mdfe/emission/store/retornos_mdfe.h"
#include "transport/mdfe/emission/ui/frm_mdfe_eventos.h"
#include "transport/mdfe/library/core/manifestos.h"
#include "transport/mdfe/manifesto/store/operacoes_mdfe_firedac.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_documentos_cadastro.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_seguros.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_unidades.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <fstream>

namespace transport {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
namespace t = textos_lista_mdfe;

namespace {

const QColor kCorAutorizado(23, 100, 71);
const QColor kCorCancelado(171, 40, 54);
const QColor kCorDenegado(128, 0, 128);
const QColor kCorAberto(0, 91, 159);
const QString kTituloMDFe = QStringLiteral("MDF-e");

QString NomeUsuario() {
    return framework::UsuarioSessao().Nome();
}

[[noreturn]] void Recusar(const QString& texto) {
    throw platform::db::DbError(texto);
}

bool Sim(framework::TModalResult r) {
    return r == framework::mrYes;
}

// The start of the default period that ends on Fim.
QDate InicioDoPeriodoPadrao(const QDate& Fim) {
    return platform::base::TDateTimeToDateTime(
               framework::InicioPeriodoPadrao(
                   platform::base::DateTimeToTDateTime(QDateTime(Fim, QTime(0, 0)))))
        .date();
}

}  // namespace

TfrmMDFeManutencao::TServicos& TfrmMDFeManutencao::Servicos() {
    static TServicos s;
    return s;
}

void TfrmMDFeManutencao::DefinirServicos(TServicos s) {
    Servicos() = std::move(s);
}

TfrmMDFeManutencao::TfrmMDFeManutencao(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaManutencao(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmMDFeManutencao"));
    setWindowTitle(t::kCaption);
    gridDados->DefinirColunas({{"ID_MDFE", QString::fromUtf8("Número"), 80},
                               {"ID_SERIE", QString::fromUtf8("Série"), 60},
                               {"DATAHORA_EMISSAO", QString::fromUtf8("Data Hora Emissão"), 140},
                               {"XML_CHAVE", QStringLiteral("Chave MDF-e"), 330},
                               {"SITUACAO", QString::fromUtf8("Situação"), 110}});
    DefinirSelecaoMultipla(true);
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) -> QString {
        if (Lista.FieldDef(Campo).name == QLatin1String("DATAHORA_EMISSAO"))
            return v.isNull() ? QStringLiteral(" ")
                              : v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        return QString();
    });
    gridDados->Modelo()->DefinirCorRegistro([this](int Posicao) {
        const int campo = Lista.FieldIndex(QStringLiteral("ID_SITUACAO"));
        if (campo < 0)
            return QColor();
        const QString s = Lista.ValueAt(Posicao, campo).toString().trimmed();
        if (s == QLatin1String("E") || s == QLatin1String("F"))
            return kCorAutorizado;
        if (s == QLatin1String("C"))
            return kCorCancelado;
        if (s == QLatin1String("D"))
            return kCorDenegado;
        return QColor();
    });
    ConstruirComandos();
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmMDFeManutencao>>(*this));
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
    connect(gridDados, &platform::ui::TGradeDados::selecaoAlterada, this,
            [this] { AtualizarAcoes(); });
}

TfrmMDFeManutencao::~TfrmMDFeManutencao() {
    FDestruindo = true;
}

void TfrmMDFeManutencao::ConstruirComandos() {
    const auto acao = [this](const char* nome, const QString& texto, const QString& dica) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        const qsizetype barra = dica.indexOf(QLatin1Char('|'));
        a->setToolTip(barra < 0 ? texto : dica.left(barra));
        a->setStatusTip(barra < 0 ? dica : dica.mid(barra + 1));
        a->setEnabled(false);
        return a;
    };
    cad_Clonar = acao("cad_Clonar", QStringLiteral("Clonar MDF-e"),
                      QStringLiteral("Clonar MDF-e|Inicia um manifesto com dados do MDF-e "
                                     "selecionado."));
    btnDocumentos =
        acao("btnDocumentos", QString::fromUtf8("Informações dos Documentos (CT-e, NF-e)"),
             QStringLiteral("Documentos fiscais|Abre os dados de CT-e e NF-e do manifesto "
                            "selecionado."));
    btnUnidadesTransporte =
        acao("btnUnidadesTransporte", QStringLiteral("Unidades de Transporte"),
             QString::fromUtf8("Unidades de transporte|Abre as unidades de transporte vinculadas "
                               "ao manifesto."));
    btnUnidadesCarga =
        acao("btnUnidadesCarga", QStringLiteral("Unidades de Carga"),
             QString::fromUtf8("Unidades de carga|Abre as unidades de carga vinculadas ao "
                               "manifesto."));
    btnSeguros = acao("btnSeguros", QStringLiteral("Seguros da Carga"),
                      QStringLiteral("Seguros da carga|Abre os seguros de carga do manifesto "
                                     "selecionado."));
    btnEnviar = acao("btnEnviar", QStringLiteral("Enviar MDF-e"),
                     QString::fromUtf8("Enviar MDF-e|Inicia a transmissão do manifesto "
                                       "selecionado."));
    btnEncerrar = acao("btnEncerrar", QStringLiteral("Encerrar MDF-e"),
                       QStringLiteral("Encerrar MDF-e|Solicita o encerramento do manifesto "
                                      "selecionado."));
    btnCancelar = acao("btnCancelar", QStringLiteral("Cancelar MDF-e"),
                       QStringLiteral("Cancelar MDF-e|Solicita o cancelamento do manifesto "
                                      "selecionado."));
    btnVisualizar = acao("btnVisualizar", QStringLiteral("Visualizar MDF-e"),
                         QString::fromUtf8("Visualizar MDF-e|Exibe a prévia do documento auxiliar "
                                           "do manifesto selecionado."));
    btnImprimir = acao("btnImprimir", QStringLiteral("Imprimir MDF-e"),
                       QString::fromUtf8("Imprimir MDF-e|Prepara a impressão do DAMDFE do "
                                         "manifesto selecionado."));
    btnGerarPDF = acao("btnGerarPDF", QStringLiteral("Gerar PDF"),
                       QStringLiteral("Gerar PDF|Gera o PDF do documento auxiliar do manifesto "
                                      "selecionado."));
    btnSalvarXML = acao("btnSalvarXML", QStringLiteral("Salvar XML"),
                        QStringLiteral("Salvar XML|Grava o XML do manifesto selecionado em "
                                       "arquivo."));
    btnConsultar =
        acao("btnConsultar", QString::fromUtf8("Consultar situação do MDF-e"),
             QString::fromUtf8("Consultar situação|Consulta a situação do manifesto selecionado "
                               "na SEFAZ."));

    // The toolbar: after the base's record commands the copy; the manifest's details; refresh
    // and export; "Marcar Tudo" with the fiscal commands; the print and the files.
    BarraFerramenta->insertAction(cad_Atualizar, cad_Clonar);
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
    QAction* primeira = utilitarios.isEmpty() ? nullptr : utilitarios.first();
    men_Utilitario->insertAction(primeira, btnConsultar);
    men_Utilitario->insertSeparator(primeira);

    lbLegenda = new QLabel(this);
    lbLegenda->setObjectName(QStringLiteral("lbLegenda"));
    lbLegenda->setTextFormat(Qt::RichText);
    const auto cor = [](const QColor& c, const QString& texto) {
        return QStringLiteral("<span style=\"color:%1\">&#9632; %2</span>").arg(c.name(), texto);
    };
    lbLegenda->setText(
        cor(kCorAberto, QStringLiteral("Abertos")) + QStringLiteral("&nbsp;&nbsp;") +
        cor(kCorAutorizado, QStringLiteral("Autorizados")) + QStringLiteral("&nbsp;&nbsp;") +
        cor(kCorDenegado, QStringLiteral("Denegados")) + QStringLiteral("&nbsp;&nbsp;") +
        cor(kCorCancelado, QStringLiteral("Cancelados")));
    if (lbStatusMensagem && lbStatusMensagem->parentWidget() &&
        lbStatusMensagem->parentWidget()->layout())
        lbStatusMensagem->parentWidget()->layout()->addWidget(lbLegenda);

    // Every command's failure reaches the message service; the wait window never stays open.
    const auto ligar = [this](QAction* a, void (TfrmMDFeManutencao::*f)()) {
        LigarComando(a, [this, f] { (this->*f)(); });
    };
    ligar(cad_Clonar, &TfrmMDFeManutencao::ClonarClick);
    ligar(btnDocumentos, &TfrmMDFeManutencao::DocumentosClick);
    ligar(btnUnidadesTransporte, &TfrmMDFeManutencao::UnidadesTransporteClick);
    ligar(btnUnidadesCarga, &TfrmMDFeManutencao::UnidadesCargaClick);
    ligar(btnSeguros, &TfrmMDFeManutencao::SegurosClick);
    ligar(btnEnviar, &TfrmMDFeManutencao::EnviarClick);
    ligar(btnEncerrar, &TfrmMDFeManutencao::EncerrarClick);
    ligar(btnCancelar, &TfrmMDFeManutencao::CancelarClick);
    ligar(btnVisualizar, &TfrmMDFeManutencao::VisualizarClick);
    ligar(btnImprimir, &TfrmMDFeManutencao::ImprimirClick);
    ligar(btnGerarPDF, &TfrmMDFeManutencao::GerarPDFClick);
    ligar(btnSalvarXML, &TfrmMDFeManutencao::SalvarXMLClick);
    ligar(btnConsultar, &TfrmMDFeManutencao::ConsultarClick);
}

void TfrmMDFeManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                               bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    ConfigurarExportacao(QStringLiteral("MDF-e"), PodeExportar);
    ConfigurarBusca(
        QStringLiteral("Buscar pelo número do MDF-e"),
        {framework::TCampoBusca::Criar(QStringLiteral("ID_MDFE"), QString::fromUtf8("Número"),
                                       framework::TModoBusca::bmInteiroExato, QString(), true)},
        false, true, [this](const QString& Texto, const QStringList& Valores) {
            BuscarNumero(Texto.trimmed().isEmpty() ? Valores.value(0) : Texto);
        });
    FFim = QDate::currentDate();
    FInicio = InicioDoPeriodoPadrao(FFim);
    ConfigurarPeriodo(
        edPeriodoInicio, edPeriodoFim, FInicio, FFim, nullptr, {QStringLiteral("DATAHORA_EMISSAO")},
        0, [this](const QDate& Inicio, const QDate& Fim) { AplicarPeriodoMDFe(Inicio, Fim); });
    Carregar(0, FInicio, FFim, 0, 0);
}

QVariant TfrmMDFeManutencao::Valor(const char* Campo) const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0 ||
        Lista.FieldIndex(QLatin1String(Campo)) < 0)
        return {};
    return Lista.Value(QLatin1String(Campo));
}

QString TfrmMDFeManutencao::Texto(const char* Campo) const {
    const QVariant v = Valor(Campo);
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

int TfrmMDFeManutencao::Numero() const {
    return Valor("ID_MDFE").toInt();
}

int TfrmMDFeManutencao::Serie() const {
    return Valor("ID_SERIE").toInt();
}

void TfrmMDFeManutencao::Carregar(int NumeroBusca, const QDate& Inicio, const QDate& Fim,
                                  int NumeroAtual, int SerieAtual) {
    CarregarListaMDFe(Lista, NumeroBusca, InicioPeriodoMDFe(Inicio), FimPeriodoMDFe(Fim),
                      FDefinicao);
    FNumero = NumeroBusca;
    FInicio = Inicio;
    FFim = Fim;
    if (NumeroBusca > 0)
        IndicarPeriodoAplicado({}, {});
    else
        IndicarPeriodoAplicado(Inicio, Fim);
    gridDados->Recarregar();
    if (NumeroAtual > 0 && Lista.Locate({QStringLiteral("ID_MDFE"), QStringLiteral("ID_SERIE")},
                                        {NumeroAtual, SerieAtual}))
        gridDados->Recarregar();
    AtualizarAcoes();
}

void TfrmMDFeManutencao::Listar() {
    Carregar(FNumero, FInicio, FFim, Numero(), Serie());
}

void TfrmMDFeManutencao::BuscarNumero(const QString& Texto) {
    const int numero = NumeroBuscaMDFe(Texto);
    Carregar(numero, FInicio, FFim, Numero(), Serie());
}

void TfrmMDFeManutencao::AplicarPeriodoMDFe(const QDate& Inicio, const QDate& Fim) {
    ConferirPeriodoMDFe(Inicio, Fim);
    Carregar(FNumero, Inicio, Fim, Numero(), Serie());
}

void TfrmMDFeManutencao::AplicarPeriodo() {
    // The period's own check (the base's speaks of two dates in general).
    AplicarPeriodoMDFe(edPeriodoInicio->Data(), edPeriodoFim->Data());
}

void TfrmMDFeManutencao::AplicarFiltrosClick() {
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
    const QDate hoje = QDate::currentDate();
    const QDate inicio = InicioDoPeriodoPadrao(hoje);
    edPeriodoFim->DefinirData(hoje);
    edPeriodoInicio->DefinirData(inicio);
    edBusca->clear();
    Carregar(0, inicio, hoje, Numero(), Serie());
}

TEstadoListaMDFe TfrmMDFeManutencao::EstadoAtual() const {
    TEstadoListaMDFe e;
    e.Livre = !CadastroExibido() && !FAguardandoConsulta;
    e.Selecionado = Lista.Active() && Numero() > 0;
    e.Situacao = Texto("ID_SITUACAO").trimmed();
    e.Chave = Texto("XML_CHAVE").trimmed();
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
    FDetalhes = {};
    const int numero = Lista.Active() ? Numero() : 0;
    if (numero > 0 && Texto("ID_SITUACAO").trimmed() == QLatin1String("A")) {
        try {
            FDetalhes = LerDetalhesListaMDFe(numero, Serie(), FDefinicao);
        } catch (const std::exception& e) {
            ExibirEstado(platform::db::ErrorText(e));
        }
    }
    const TEstadoListaMDFe e = EstadoAtual();
    AtualizarAcoesCadastro(ComandoMDFeHabilitado(TComandoMDFe::Novo, e),
                           ComandoMDFeHabilitado(TComandoMDFe::Editar, e),
                           ComandoMDFeHabilitado(TComandoMDFe::Excluir, e));
    const std::pair<QAction*, TComandoMDFe> comandos[] = {
        {cad_Clonar, TComandoMDFe::Clonar},
        {btnDocumentos, TComandoMDFe::Documentos},
        {btnUnidadesTransporte, TComandoMDFe::UnidadesTransporte},
        {btnUnidadesCarga, TComandoMDFe::UnidadesCarga},
        {btnSeguros, TComandoMDFe::Seguros},
        {btnEnviar, TComandoMDFe::Enviar},
        {btnEncerrar, TComandoMDFe::Encerrar},
        {btnCancelar, TComandoMDFe::Cancelar},
        {btnVisualizar, TComandoMDFe::Visualizar},
        {btnImprimir, TComandoMDFe::Imprimir},
        {btnGerarPDF, TComandoMDFe::GerarPDF},
        {btnSalvarXML, TComandoMDFe::SalvarXML},
        {btnConsultar, TComandoMDFe::Consultar},
    };
    for (const auto& [acao, comando] : comandos)
        acao->setEnabled(ComandoMDFeHabilitado(comando, e));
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
    if (!FSessaoFiscal)
        FSessaoFiscal = CriarModuloMDFe();
    return *FSessaoFiscal;
}

bool TfrmMDFeManutencao::PodeFechar() const {
    if (FAguardandoConsulta)
        return false;
    return framework::TfrmBasicaManutencao::PodeFechar();
}

QString TfrmMDFeManutencao::OrientacaoFechamento() const {
    if (FAguardandoConsulta)
        return QString::fromUtf8("Aguarde a consulta da situação do MDF-e cancelado.");
    return framework::TfrmBasicaManutencao::OrientacaoFechamento();
}

// ---- record commands ----

void TfrmMDFeManutencao::NovoClick() {
    if (!Permitido(TComandoMDFe::Novo))
        return;
    AbrirCadastro(0, 0);
}

void TfrmMDFeManutencao::EditarClick() {
    if (Selecionados() != 1 || !Permitido(TComandoMDFe::Editar))
        return;
    AbrirCadastro(Numero(), Serie());
}

void TfrmMDFeManutencao::AbrirCadastro(int NumeroMDFe, int SerieMDFe) {
    if (!framework::TfrmBasicaManutencao::PodeFechar())
        return;
    auto* aba = new TfrmMDFeCadastro(this);
    try {
        aba->Abrir(NumeroMDFe, SerieMDFe, FDefinicao);
    } catch (...) {
        delete aba;
        throw;
    }
    QPointer<TfrmMDFeCadastro> p(aba);
    // After the save or the cancel the tab closes; a confirmed save (or CIOT link) lists again
    // on the manifest as its edit session holds it. A failing save leaves the tab open.
    const auto encerrar = [this, p] {
        const bool gravado = p && p->TemGravacaoConfirmada();
        const int numero = p && p->Edicao() ? p->Edicao()->Numero() : 0;
        const int serie = p && p->Edicao() ? p->Edicao()->Serie() : 0;
        EncerrarCadastro();
        if (gravado)
            Carregar(FNumero, FInicio, FFim, numero, serie);
        AtualizarAcoes();
    };
    MostrarCadastro(
        aba,
        [p, encerrar] {
            try {
                p->Gravar();
            } catch (const platform::db::DbError&) {
                throw;  // the tab's validation notice
            } catch (const std::exception& e) {
                TMensagemControl::ShowErro(platform::db::ErrorText(e));
                return;
            }
            encerrar();
        },
        [p, encerrar] {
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
    if (Selecionados() > 1) {
        TMensagemControl::ShowInformacao(
            QStringLiteral("Excluir"),
            QStringLiteral("%1, selecione somente um Registro.").arg(NomeUsuario()));
        return;
    }
    if (!Permitido(TComandoMDFe::Excluir))
        return;
    if (!Sim(TMensagemControl::ShowCaixa(
            QStringLiteral("%1, deseja realmente excluir o registro selecionado?")
                .arg(NomeUsuario()),
            QStringLiteral("Excluir"), framework::MB_PERGUNTA_NAO_PADRAO)))
        return;
    ExcluirMDFeEmAberto(Numero(), Serie(), FDefinicao);
    Carregar(FNumero, FInicio, FFim, 0, 0);
}

void TfrmMDFeManutencao::ClonarClick() {
    if (Selecionados() != 1)
        Recusar(t::kApenasUmRegistro);
    if (!Permitido(TComandoMDFe::Clonar))
        return;
    if (!Sim(TMensagemControl::ShowCaixa(
            QString::fromUtf8("%1, deseja realmente criar uma cópia do MDF-e selecionado?")
                .arg(NomeUsuario()),
            QString::fromUtf8("Criar Cópia"), framework::MB_PERGUNTA_NAO_PADRAO)))
        return;
    const int numero = Numero();
    const int serie = Serie();
    int copia = 0;
    try {
        copia = ClonarMDFe(numero, serie, FDefinicao);
    } catch (const EOperacaoMDFeIndeterminada&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = platform::db::ErrorText(e);
        if (texto.toUpper().contains(QLatin1String("OPERATION ABORTED")))
            return;
        Recusar(texto);
    }
    Carregar(FNumero, FInicio, FFim, copia, serie);
}

// ---- details ----

void TfrmMDFeManutencao::DocumentosClick() {
    if (CadastroExibido() || !Permitido(TComandoMDFe::Documentos))
        return;
    const auto tipo = TipoDocumentoEmitenteMDFe(Valor("ID_TIPO_EMITENTE").toInt());
    if (!tipo || Valor("ID_TIPO_EMITENTE").isNull())
        return;
    platform::db::MemoryTable municipios;
    CarregarDescarregamentosMDFe(municipios, Numero(), Serie(), FDefinicao);
    auto* aba = new TfrmMDFeDocumentosCadastro(this);
    try {
        aba->Abrir(Numero(), Serie(), municipios, *tipo, FDefinicao);
    } catch (...) {
        delete aba;
        throw;
    }
    QPointer<TfrmMDFeDocumentosCadastro> p(aba);
    MostrarCadastro(
        aba,
        [this, p] {
            p->Confirmar();
            p->EncerrarSessao();
            EncerrarCadastro();
            Listar();
        },
        [this, p] {
            if (p)
                p->EncerrarSessao();
            EncerrarCadastro();
            Listar();
        });
    // The commands of the list wait while the tab is open.
    AtualizarAcoes();
}

template <class Aba, class... Argumentos>
void TfrmMDFeManutencao::AbrirAbaDoManifesto(const Argumentos&... Args) {
    auto* aba = new Aba(this);
    try {
        aba->Abrir(Numero(), Serie(), Args..., FDefinicao);
    } catch (...) {
        delete aba;
        throw;
    }
    MostrarCadastro(aba, {}, [this] {
        EncerrarCadastro();
        Listar();
    });
    // The commands of the list wait while the tab is open.
    AtualizarAcoes();
}

template <class Aba>
void TfrmMDFeManutencao::AbrirUnidades(TComandoMDFe Comando) {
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
        if (!Texto("XML_CHAVE").trimmed().isEmpty() && !CadastroExibido())
            TMensagemControl::ShowAviso(kTituloMDFe, t::kChaveJaGravada);
        return;
    }
    if (!Sim(TMensagemControl::ShowConfirmacao(QStringLiteral("Deseja enviar o MDF-e selecionado?"),
                                               framework::MB_DEFBUTTON2)))
        return;
    const int numero = Numero();
    const int serie = Serie();
    TdMDFe& dm = SessaoFiscal();
    const QString definicao = FDefinicao;
    try {
        framework::ExecutarComProgressoFiscal(dm.AoProgresso, [&] {
            AutorizarMDFe(
                numero, serie, [&] { return dm.PrepararAutorizacao(numero, serie); },
                [definicao](int n, int s, const QString& chave, const QString& xml) {
                    GravarChaveMDFe(n, s, chave, xml, definicao);
                },
                [&] { return dm.TransmitirAutorizacao(); },
                [definicao](int n, int s, const TRetornoMDFe& r, const QString& situacao,
                            const QString& chave) {
                    RegistrarProtocoloMDFe(n, s, chave, situacao, r, definicao);
                });
        });
    } catch (const EAutorizacaoMDFe& e) {
        // A key stored before the failure disables the send: the list shows it.
        try {
            Listar();
        } catch (...) {
        }
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    Listar();
    auto& damdfe = dm.FxMDFeDAMDFeRL();
    damdfe.MostraPreview = true;
    damdfe.Cancelada = false;
    damdfe.Encerrado = false;
    damdfe.Protocolo.clear();
    dm.FxMDFe().Manifestos().Imprimir();
    TMensagemControl::ShowInformacao(kTituloMDFe, QStringLiteral("MDF-e enviado com sucesso!"));
}

void TfrmMDFeManutencao::ConsultarClick() {
    if (!Permitido(TComandoMDFe::Consultar))
        return;
    const QString assinado = Texto("XML_STRING");
    const QString autorizado = Texto("XML_STRING_PROTOCOLO");
    const QString xml = XMLConsultaMDFe(autorizado, assinado);
    if (xml.trimmed().isEmpty())
        Recusar(t::kSemXMLConsulta);
    const int numero = Numero();
    const int serie = Serie();
    const QString chave = Texto("XML_CHAVE").trimmed();
    const QString situacao = Texto("ID_SITUACAO").trimmed();
    const TRespostaConsultaMDFe resposta = ConsultarSituacaoMDFe(xml);
    const TResultadoConsultaMDFe r =
        AvaliarConsultaMDFe(resposta, situacao, chave, assinado, autorizado);
    switch (r.Acao) {
        case TAcaoConsultaMDFe::acmGravarProtocolo: {
            RegistrarProtocoloMDFe(numero, serie, r.Chave, r.Situacao, r.Retorno, FDefinicao);
            Listar();
            QString titulo = QStringLiteral("MDF-e autorizado para uso");
            if (r.Situacao == QLatin1String("D"))
                titulo = QStringLiteral("MDF-e denegado");
            else if (r.Situacao == QLatin1String("F"))
                titulo = QStringLiteral("MDF-e encerrado");
            TMensagemControl::ShowInformacao(titulo,
                                             QStringLiteral("Chave de acesso: ") + resposta.Chave);
            return;
        }
        case TAcaoConsultaMDFe::acmGravarCancelamento:
            // A cancellation already recorded here keeps its own event protocol and XML: the
            // query's answer carries no cancellation event to replace them with.
            if (situacao != QLatin1String("C"))
                RegistrarCancelamentoMDFe(numero, serie, r.Retorno, FDefinicao);
            Listar();
            TMensagemControl::ShowInformacao(QStringLiteral("MDF-e cancelado"),
                                             QStringLiteral("Chave de acesso: ") + resposta.Chave);
            return;
        case TAcaoConsultaMDFe::acmOferecerReenvio: {
            // Re-sending transmits to the authority: the edit right, as for the send.
            if (!PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar)) {
                TMensagemControl::ShowAviso(
                    kTituloMDFe, QString::fromUtf8("A SEFAZ não localizou o MDF-e. Confira a "
                                                   "chave e a situação antes de enviar."));
                return;
            }
            if (!Sim(TMensagemControl::ShowConfirmacao(
                    QString::fromUtf8("A SEFAZ não localizou o MDF-e. Deseja reenviar o XML "
                                      "assinado da chave %1?")
                        .arg(chave),
                    framework::MB_DEFBUTTON2)))
                return;
            try {
                ReenviarMDFeFireDAC(
                    numero, serie, chave, assinado,
                    [chave, assinado] { return RetransmitirMDFeAssinado(chave, assinado); },
                    FDefinicao);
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
            if (resposta.Retorno.Codigo == 217)
                TMensagemControl::ShowAviso(
                    kTituloMDFe, QString::fromUtf8("A SEFAZ não localizou o MDF-e. Confira a "
                                                   "chave e a situação antes de enviar."));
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
    const QDateTime agora = Servicos().Agora ? Servicos().Agora() : QDateTime::currentDateTime();
    const qint64 horas = HorasDesdeProtocoloMDFe(momento, agora);
    const QString prazo = PerguntaPrazoCancelamentoMDFe(momento, horas);
    if (!prazo.isEmpty() &&
        !Sim(TMensagemControl::ShowCaixa(prazo, QStringLiteral("Prazo de cancelamento"),
                                         framework::MB_PERGUNTA_ERRO_NAO_PADRAO)))
        return;
    if (!Sim(TMensagemControl::ShowCaixa(
            QStringLiteral("%1, deseja realmente cancelar o MDF-e selecionado ?")
                .arg(NomeUsuario()),
            QStringLiteral("Cancelamento"), framework::MB_PERGUNTA_NAO_PADRAO)))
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
            const bool feito = Cancelamento
                                   ? static_cast<TfrmMDFeCancelamento*>(p.data())->Confirmar()
                                   : static_cast<TfrmMDFeEncerramento*>(p.data())->Confirmar();
            if (!feito)
                return;
            EncerrarCadastro();
            Listar();
            if (!Cancelamento)
                return;
            // The authority's situation a moment later, the list held meanwhile.
            FAguardandoConsulta = true;
            gridDados->setEnabled(false);
            AtualizarAcoes();
            QTimer::singleShot(Servicos().EsperaConsultaMs, this, [this] {
                FAguardandoConsulta = false;
                gridDados->setEnabled(true);
                AtualizarAcoes();
                try {
                    ConsultarClick();
                } catch (const std::exception& e) {
                    TMensagemControl::ShowErro(platform::db::ErrorText(e));
                }
            });
        },
        [this] {
            EncerrarCadastro();
            Listar();
        });
    // The commands of the list wait while the tab is open.
    AtualizarAcoes();
}

// ---- DAMDFE and files ----

void TfrmMDFeManutencao::Previa(bool Mostrar) {
    TdMDFe& dm = SessaoFiscal();
    dm.ConfigurarPrevia();
    auto& manifestos = dm.FxMDFe().Manifestos();
    manifestos.Clear();
    const QString s = Texto("ID_SITUACAO").trimmed();
    auto& damdfe = dm.FxMDFeDAMDFeRL();
    damdfe.MostraPreview = Mostrar;
    damdfe.Cancelada = s == QLatin1String("C");
    damdfe.Encerrado = s == QLatin1String("F");
    damdfe.Protocolo.clear();
    bool carregado = false;
    try {
        carregado = manifestos.LoadFromString(Texto("XML_STRING_PROTOCOLO"));
    } catch (const std::exception&) {
        carregado = false;
    }
    if (!carregado || manifestos.Count() == 0)
        Recusar(t::kSemXMLDAMDFE);
    if (damdfe.Cancelada)
        damdfe.Protocolo = Texto("XML_CANC_PROTOCOLO").trimmed();
    manifestos.Imprimir();
}

void TfrmMDFeManutencao::VisualizarClick() {
    if (!Permitido(TComandoMDFe::Visualizar))
        return;
    Previa(true);
}

void TfrmMDFeManutencao::ImprimirClick() {
    if (!Permitido(TComandoMDFe::Imprimir))
        return;
    Previa(false);
}

namespace {

QString EscolherPasta(QWidget* pai, const QString& titulo) {
    auto& s = TfrmMDFeManutencao::Servicos();
    if (s.EscolherPasta)
        return s.EscolherPasta(titulo);
    return QFileDialog::getExistingDirectory(pai, titulo);
}

}  // namespace

void TfrmMDFeManutencao::GerarPDFClick() {
    if (!Permitido(TComandoMDFe::GerarPDF))
        return;
    const QString pasta = EscolherPasta(
        this, QStringLiteral("Informe o diretorio onde deseja salvar o arquivo PDF:"));
    if (pasta.isEmpty())
        return;
    try {
        TdMDFe& dm = SessaoFiscal();
        dm.Configurar();
        if (Selecionados() > 0) {
            auto& manifestos = dm.FxMDFe().Manifestos();
            manifestos.Clear();
            const QString s = Texto("ID_SITUACAO").trimmed();
            auto& damdfe = dm.FxMDFeDAMDFeRL();
            damdfe.Cancelada = s == QLatin1String("C");
            damdfe.Encerrado = s == QLatin1String("F");
            damdfe.Protocolo.clear();
            bool carregado = false;
            try {
                carregado = manifestos.LoadFromString(Texto("XML_STRING_PROTOCOLO"));
            } catch (const std::exception&) {
            }
            if (!carregado || manifestos.Count() == 0)
                throw platform::base::EErro(
                    QString::fromUtf8("Não foi possível ler o Manifesto número %1 selecionado.")
                        .arg(Numero(), 9, 10, QLatin1Char('0')));
            damdfe.SetPathPDF(pasta);
            manifestos.ImprimirPDF();
        }
        TMensagemControl::ShowInformacao(
            QStringLiteral("Informação"),
            QString::fromUtf8("Arquivo PDF salvo no diretório \"%1\"").arg(pasta));
    } catch (const std::exception& e) {
        TMensagemControl::ShowCaixa(
            QStringLiteral("Ocorreu o seguinte erro ao tentar salvar as notas fiscais:\r\n") +
                platform::db::ErrorText(e),
            QStringLiteral("Erro"), framework::MB_ICONERROR);
    }
}

void TfrmMDFeManutencao::SalvarXMLClick() {
    if (!Permitido(TComandoMDFe::SalvarXML))
        return;
    const QString pasta = EscolherPasta(this, QStringLiteral("Salvar notas fiscais"));
    if (pasta.isEmpty())
        return;
    try {
        QStringList semXML;
        QVector<int> posicoes = gridDados->PosicoesSelecionadas();
        if (posicoes.isEmpty() && Lista.RecNo() >= 0)
            posicoes.append(Lista.RecNo());
        const int campoChave = Lista.FieldIndex(QStringLiteral("XML_CHAVE"));
        const int campoXML = Lista.FieldIndex(QStringLiteral("XML_STRING_PROTOCOLO"));
        const int campoNumero = Lista.FieldIndex(QStringLiteral("ID_MDFE"));
        const int campoSituacao = Lista.FieldIndex(QStringLiteral("ID_SITUACAO"));
        for (const int posicao : posicoes) {
            const QString situacao = Lista.ValueAt(posicao, campoSituacao).toString().trimmed();
            const QVariant v = Lista.ValueAt(posicao, campoXML);
            const QByteArray xml =
                v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
            const QString nome = NomeArquivoXMLMDFe(Lista.ValueAt(posicao, campoChave).toString());
            // Only an authorised (or closed) manifest has the file the authority confirmed.
            if (xml.trimmed().isEmpty() || nome.isEmpty() ||
                (situacao != QLatin1String("E") && situacao != QLatin1String("F") &&
                 situacao != QLatin1String("C"))) {
                semXML.append(Lista.ValueAt(posicao, campoNumero).toString());
                continue;
            }
            const std::filesystem::path caminho =
                std::filesystem::path(pasta.toStdU16String()) / nome.toStdU16String();
            std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
            arquivo.write(xml.constData(), xml.size());
            arquivo.put('\n');
            arquivo.close();
            if (!arquivo)
                throw platform::base::EErro(
                    QString::fromUtf8("Não foi possível gravar o arquivo %1.")
                        .arg(QString::fromStdU16String(caminho.u16string())));
        }
        QString texto = QString::fromUtf8("Arquivo XML salvo no diretório \"%1\"").arg(pasta);
        if (!semXML.isEmpty())
            texto +=
                QStringLiteral("\r\n") + t::kSemXMLAutorizado + semXML.join(QStringLiteral(", "));
        TMensagemControl::ShowInformacao(QStringLiteral("Informação"), texto);
    } catch (const std::exception& e) {
        TMensagemControl::ShowCaixa(
            QStringLiteral("Ocorreu o seguinte erro ao tentar salvar:\r\n") +
                platform::db::ErrorText(e),
            QStringLiteral("Erro"), framework::MB_ICONERROR);
    }
}

}  // namespace transport
