// The card receivables' list: its filters, the operations read in the list and the settlement and
// cancelling of a card operation.
#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include "finance/cards/store/controle_cartao.h"
#include "finance/cards/store/liquidacao_cartao.h"
#include "finance/cards/ui/frm_cartao_controle.h"
#include "finance/cards/ui/frm_configura_cartao.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/fxutil/formatadores.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/registries/ui/editores_registro.h"

namespace finance {

using framework::TMensagemControl;
using platform::base::Currency;

namespace {

// Shows the texts of the list's columns: the code in six digits, the type's caption, the
// document formatted; each row coloured by its situation.
class TDelegadoControleCartao : public QStyledItemDelegate {
public:
    explicit TDelegadoControleCartao(TfrmCartaoControleManutencao& Janela)
        : QStyledItemDelegate(&Janela), FJanela(Janela) {}

protected:
    void initStyleOption(QStyleOptionViewItem* Opcao, const QModelIndex& Indice) const override {
        QStyledItemDelegate::initStyleOption(Opcao, Indice);
        const auto* modelo = FJanela.gridDados->Modelo();
        const int registro = modelo ? modelo->PosicaoTabela(Indice.row()) : -1;
        if (registro < 0)
            return;
        const QVariant valor = Indice.data(Qt::DisplayRole);
        if (Indice.column() == FColunaCodigo && !valor.toString().isEmpty())
            Opcao->text = valor.toString().rightJustified(6, QLatin1Char('0'));
        else if (Indice.column() == FColunaTipo)
            Opcao->text = valor.isNull() ? QString() : ExibirTipoCartaoLista(valor.toString());
        else if (Indice.column() == FColunaDocumento && !valor.toString().isEmpty())
            Opcao->text = platform::fxutil::FormatarCPFouCNPJ(valor.toString());
        const QColor cor = FJanela.CorLinha(registro);
        if (cor.isValid())
            Opcao->palette.setColor(QPalette::Text, cor);
    }

public:
    int FColunaCodigo = 1;
    int FColunaTipo = 4;
    int FColunaDocumento = 14;

private:
    static QString ExibirTipoCartaoLista(const QString& Tipo) {
        if (Tipo == QLatin1String("D"))
            return QString::fromUtf8("Débito");
        if (Tipo == QLatin1String("C"))
            return QString::fromUtf8("Crédito");
        return Tipo;
    }
    TfrmCartaoControleManutencao& FJanela;
};

void AdicionarParcela(platform::db::MemoryTable& t) {
    // "parcela": instalment and count as 01/03.
    platform::db::MemoryTable copia = t;
    platform::db::MemoryField f;
    f.name = QStringLiteral("parcela");
    f.size = 12;
    copia.AddField(f);
    copia.Open();
    const int numero = copia.FieldIndex(QStringLiteral("CTC_PARCNUMERO"));
    const int quantidade = copia.FieldIndex(QStringLiteral("CTC_PARCQUANTIDADE"));
    for (int i = 0; i < copia.RecordCount(); ++i) {
        copia.MoveTo(i);
        copia.SetValue(QStringLiteral("parcela"),
                       QStringLiteral("%1/%2")
                           .arg(copia.ValueAt(i, numero).toInt(), 2, 10, QLatin1Char('0'))
                           .arg(copia.ValueAt(i, quantidade).toInt(), 2, 10, QLatin1Char('0')));
    }
    copia.First();
    t = copia;
}

}  // namespace

TfrmCartaoControleManutencao::TfrmCartaoControleManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmCartaoControleManutencao"));
    setWindowTitle(QString::fromUtf8("Controle de cartão"));
    gridDados->DefinirColunas({{"CTC_IDCARTAOCONTROLE", QString::fromUtf8("Código"), 70},
                               {"CTC_CARTAO", QString::fromUtf8("Cartão"), 140},
                               {"CRT_FINANCEIRA", QStringLiteral("Financeira"), 140},
                               {"CTC_CARTIPO", QStringLiteral("Tipo"), 70},
                               {"CTC_DTTRANSACAO", QString::fromUtf8("Emissão"), 85},
                               {"CTC_DTVENCIMENTO", QStringLiteral("Vencimento"), 85},
                               {"CTC_DTLIQUIDACAO", QString::fromUtf8("Liquidação"), 85},
                               {"parcela", QStringLiteral("Parcela "), 65},
                               {"CTC_DTCANCELAMENTO", QStringLiteral("Cancelam."), 85},
                               {"CTC_VALOR", QStringLiteral("Valor"), 90},
                               {"CTC_NSU", QStringLiteral("NSU"), 100},
                               {"CTC_AUTORIZACAO", QString::fromUtf8("Autorização"), 100},
                               {"CTC_CLIRAZAOSOCIAL", QStringLiteral("Cliente"), 200},
                               {"CTC_CLICNPJCPF", QStringLiteral("CNPJ / CPF"), 130},
                               {"CTC_ECFNUMERO", QStringLiteral("ECF"), 50},
                               {"CTC_ECFCUPOM", QStringLiteral("Cupom"), 60},
                               {"CTC_TERMINAL", QStringLiteral("Terminal"), 120}});
    auto* delegado = new TDelegadoControleCartao(*this);
    delegado->FColunaCodigo = 0;
    delegado->FColunaTipo = 3;
    delegado->FColunaDocumento = 13;
    gridDados->Visao()->setItemDelegate(delegado);
    DefinirSelecaoMultipla(true);

    // The filter panel.
    auto* filtro = new QWidget(pnFiltros);
    auto* g = new QGridLayout(filtro);
    rdgSituacao =
        new registrations::TGrupoOpcoes(QString::fromUtf8("Situação"),
                                        {{QStringLiteral("Todos"), QString()},
                                         {QStringLiteral("Aberto"), QStringLiteral("A")},
                                         {QStringLiteral("Liquidado"), QStringLiteral("L")},
                                         {QStringLiteral("Cancelado"), QStringLiteral("C")}},
                                        4, filtro);
    rdgSituacao->setObjectName(QStringLiteral("rdgSituacao"));
    rdgTipo = new registrations::TGrupoOpcoes(QStringLiteral("Tipo"),
                                              {{QStringLiteral("Todos"), QString()},
                                               {QString::fromUtf8("Débito"), QStringLiteral("D")},
                                               {QString::fromUtf8("Crédito"), QStringLiteral("C")}},
                                              3, filtro);
    rdgTipo->setObjectName(QStringLiteral("rdgTipo"));
    cbxTipoData = new QComboBox(filtro);
    cbxTipoData->setObjectName(QStringLiteral("cbxTipoData"));
    cbxTipoData->addItems({QString::fromUtf8("Emissão"), QStringLiteral("Vencimento"),
                           QString::fromUtf8("Liquidação")});
    edtDataIni = new platform::ui::TEditorData(filtro);
    edtDataIni->setObjectName(QStringLiteral("edtDataIni"));
    edtDataFim = new platform::ui::TEditorData(filtro);
    edtDataFim->setObjectName(QStringLiteral("edtDataFim"));
    edtNSU = new QLineEdit(filtro);
    edtNSU->setObjectName(QStringLiteral("edtNSU"));
    edtNSU->setMaxLength(15);
    cboCartaoFiltro = new QComboBox(filtro);
    cboCartaoFiltro->setObjectName(QStringLiteral("cboCartaoFiltro"));
    g->addWidget(rdgSituacao, 0, 0, 1, 5);
    g->addWidget(rdgTipo, 1, 0, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Datas :"), filtro), 2, 0);
    g->addWidget(cbxTipoData, 2, 1);
    g->addWidget(edtDataIni, 2, 2);
    g->addWidget(new QLabel(QString::fromUtf8("até"), filtro), 2, 3);
    g->addWidget(edtDataFim, 2, 4);
    g->addWidget(new QLabel(QStringLiteral("NSU :"), filtro), 3, 0);
    g->addWidget(edtNSU, 3, 1, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("Cartão"), filtro), 4, 0);
    g->addWidget(cboCartaoFiltro, 4, 1, 1, 4);
    if (auto* l = qobject_cast<QVBoxLayout*>(pnFiltros->layout()))
        l->insertWidget(0, filtro);

    const auto acao = [this](const char* nome, const QString& texto, const QString& dica) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setToolTip(texto);
        a->setStatusTip(dica);
        BarraFerramenta->addAction(a);
        men_Manutencao->addAction(a);
        a->setEnabled(false);
        return a;
    };
    Cad_Liquidacao = acao("Cad_Liquidacao", QString::fromUtf8("Liquidar lançamento"),
                          QString::fromUtf8("Inicia a liquidação do lançamento de cartão "
                                            "selecionado."));
    Cad_Cancelamento = acao("Cad_Cancelamento", QString::fromUtf8("Cancelar lançamento"),
                            QString::fromUtf8("Solicita o cancelamento do lançamento de cartão "
                                              "selecionado."));
    ConfiguraOpcoes = acao("ConfiguraOpcoes", QStringLiteral("Configurar baixa"),
                           QString::fromUtf8("Abre as opções de baixa dos lançamentos de cartão."));
    ConfiguraOpcoes->setEnabled(true);
    const auto executar = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    };
    connect(Cad_Liquidacao, &QAction::triggered, this,
            [=, this] { executar([this] { Cad_LiquidacaoClick(); }); });
    connect(Cad_Cancelamento, &QAction::triggered, this,
            [=, this] { executar([this] { Cad_CancelamentoClick(); }); });
    connect(ConfiguraOpcoes, &QAction::triggered, this,
            [=, this] { executar([this] { ConfiguraOpcoesClick(); }); });
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });

    // The legend of the row colours.
    if (QStatusBar* barra = findChild<QStatusBar*>()) {
        for (const auto& [texto, cor] :
             {std::pair{QStringLiteral("Abertas"), QStringLiteral("#005B9F")},
              std::pair{QStringLiteral("Liquidada"), QStringLiteral("#176447")},
              std::pair{QStringLiteral("Cancelada"), QStringLiteral("#AB2836")}}) {
            auto* l = new QLabel(
                QStringLiteral("<span style=\"color:%1\">&#9632;</span> %2").arg(cor, texto),
                barra);
            barra->addPermanentWidget(l);
        }
    }
    LimparControles();
}

TfrmCartaoControleManutencao::~TfrmCartaoControleManutencao() {
    AdotarControleCadastro(nullptr);
}

void TfrmCartaoControleManutencao::LimparControles() {
    rdgSituacao->DefinirValor(QString());
    rdgTipo->DefinirValor(QString());
    cbxTipoData->setCurrentIndex(0);
    const QDate hoje = QDate::currentDate();
    edtDataFim->DefinirData(hoje);
    edtDataIni->DefinirData(platform::base::TDateTimeToDate(
        framework::InicioPeriodoPadrao(platform::base::DateToTDateTime(hoje))));
    edtNSU->clear();
    cboCartaoFiltro->setCurrentIndex(0);
}

void TfrmCartaoControleManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                         bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    DefinirTituloJanela(QString::fromUtf8("Controle de cartão"));
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmCartaoControleManutencao>>(*this));
    ConfigurarExportacao(QString::fromUtf8("Controle de cartão"), PodeExportar);
    ConfigurarBusca(QString::fromUtf8("Buscar por código, cliente ou autorização"),
                    {framework::TCampoBusca::Criar(
                         QStringLiteral("CTC_IDCARTAOCONTROLE"), QString::fromUtf8("Código"),
                         framework::TModoBusca::bmInteiroExato, QString(), true),
                     framework::TCampoBusca::Criar(
                         QStringLiteral("CTC_CLIRAZAOSOCIAL"), QStringLiteral("Cliente"),
                         framework::TModoBusca::bmContem, QString(), true),
                     framework::TCampoBusca::Criar(
                         QStringLiteral("CTC_AUTORIZACAO"), QString::fromUtf8("Autorização"),
                         framework::TModoBusca::bmContem, QString(), true)},
                    true, true, {});
    cboCartaoFiltro->clear();
    cboCartaoFiltro->addItem(QStringLiteral("Todos"));
    cboCartaoFiltro->addItems(ListarDescricoesCartoes());
    LimparControles();
    FFiltroAplicado = FiltroDosControles();
    Recarregar();
    IndicarPeriodoAplicado(FFiltroAplicado.Inicio, FFiltroAplicado.Fim);
}

void TfrmCartaoControleManutencao::AbrirComNavegacao(QWidget* Dono, const QString& Menu,
                                                     std::function<void()> AbrirCartoes,
                                                     std::function<void()> AbrirTerminais) {
    framework::TPermissoesCadastroSimples permissoes;
    bool exportar = false;
    if (!framework::PermissoesMenuUsuario(Menu, permissoes, exportar))
        return;
    if (!framework::PodeAbrirNovaAbaFocando(staticMetaObject))
        return;
    auto* janela = new TfrmCartaoControleManutencao(Dono);
    try {
        janela->Abrir(permissoes, exportar);
        janela->FAbrirCartoes = std::move(AbrirCartoes);
        janela->FAbrirTerminais = std::move(AbrirTerminais);
        janela->Exibir();
    } catch (...) {
        delete janela;
        throw;
    }
}

TFiltroControleCartao TfrmCartaoControleManutencao::FiltroDosControles() const {
    TFiltroControleCartao f;
    f.Situacao = rdgSituacao->Valor();
    f.Tipo = rdgTipo->Valor();
    if (cbxTipoData->currentIndex() >= 0)
        f.CampoData = static_cast<TDataFiltroControleCartao>(cbxTipoData->currentIndex());
    f.Inicio = edtDataIni->Data();
    f.Fim = edtDataFim->Data();
    if (cboCartaoFiltro->currentIndex() > 0)
        f.Cartao = cboCartaoFiltro->currentText();
    f.NSU = edtNSU->text();
    return f;
}

void TfrmCartaoControleManutencao::AplicarPeriodo() {
    const TFiltroControleCartao f = FiltroDosControles();
    ValidarFiltroControleCartao(f);
    const TFiltroControleCartao anterior = FFiltroAplicado;
    FFiltroAplicado = f;
    try {
        Recarregar();
    } catch (...) {
        FFiltroAplicado = anterior;
        throw;
    }
    if (f.NSU.trimmed().isEmpty())
        IndicarPeriodoAplicado(f.Inicio, f.Fim);
    else
        IndicarPeriodoAplicado({}, {});
}

void TfrmCartaoControleManutencao::AplicarFiltrosClick() {
    framework::TfrmBasicaManutencao::AplicarFiltrosClick();
}

void TfrmCartaoControleManutencao::ExibirPeriodoAplicado() {
    const TFiltroControleCartao& f = FFiltroAplicado;
    rdgSituacao->DefinirValor(f.Situacao);
    rdgTipo->DefinirValor(f.Tipo);
    cbxTipoData->setCurrentIndex(static_cast<int>(f.CampoData));
    edtDataIni->DefinirData(f.Inicio);
    edtDataFim->DefinirData(f.Fim);
    edtNSU->setText(f.NSU);
    const int cartao = f.Cartao.isEmpty() ? 0 : cboCartaoFiltro->findText(f.Cartao);
    cboCartaoFiltro->setCurrentIndex(cartao < 0 ? 0 : cartao);
}

void TfrmCartaoControleManutencao::LimparFiltrosClick() {
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
    LimparControles();
}

void TfrmCartaoControleManutencao::Recarregar(qint64 Posicionar) {
    const qint64 codigo = Posicionar != 0 ? Posicionar : CodigoFocado();
    platform::db::MemoryTable t;
    ConsultarControleCartao(t, FFiltroAplicado);
    AdicionarParcela(t);
    const int valor = t.FieldIndex(QStringLiteral("CTC_VALOR"));
    if (valor >= 0)
        t.FieldDefRef(valor).displayFormat = QStringLiteral("#,##0.00");
    Lista = t;
    ReaplicarBusca();
    if (codigo != 0)
        Lista.Locate({QStringLiteral("CTC_IDCARTAOCONTROLE")}, {codigo});
    gridDados->Recarregar();
    AtualizarAcoes();
}

qint64 TfrmCartaoControleManutencao::CodigoFocado() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("CTC_IDCARTAOCONTROLE")).toLongLong();
}

QVector<qint64> TfrmCartaoControleManutencao::CodigosSelecionados() const {
    QVector<qint64> codigos;
    const int c = Lista.FieldIndex(QStringLiteral("CTC_IDCARTAOCONTROLE"));
    for (int p : gridDados->PosicoesSelecionadas())
        codigos.append(Lista.ValueAt(p, c).toLongLong());
    return codigos;
}

QColor TfrmCartaoControleManutencao::CorLinha(int Posicao) const {
    if (Posicao < 0 || Posicao >= Lista.RecordCount())
        return {};
    const QString s =
        VariantParaTexto(Lista.ValueAt(Posicao, Lista.FieldIndex(QStringLiteral("CTC_SITUACAO"))));
    if (s == QLatin1String("L"))
        return QColor(0x17, 0x64, 0x47);
    if (s == QLatin1String("C"))
        return QColor(0xAB, 0x28, 0x36);
    return {};
}

void TfrmCartaoControleManutencao::AtualizarAcoes() {
    const bool editavel =
        Lista.Active() && Lista.RecNo() >= 0 &&
        VariantParaTexto(Lista.Value(QStringLiteral("CTC_SITUACAO"))) == QLatin1String("A");
    AtualizarAcoesCadastro(true, editavel, editavel);
    const bool livre = !FOperacao;
    Cad_Liquidacao->setEnabled(livre && editavel && cad_Editar->isEnabled());
    Cad_Cancelamento->setEnabled(livre && !FCancelamentoIncerto && editavel &&
                                 cad_Editar->isEnabled());
}

bool TfrmCartaoControleManutencao::PodeFechar() const {
    return !FOperacao;
}

QString TfrmCartaoControleManutencao::OrientacaoFechamento() const {
    return framework::kOrientacaoFechamentoPadrao;
}

void TfrmCartaoControleManutencao::MostrarOperacao(framework::TfrmBasicaCadastroAba* Aba,
                                                   std::function<bool()> Confirmar,
                                                   std::function<qint64()> Posicionar) {
    FOperacao = Aba;
    try {
        MostrarCadastro(
            Aba,
            [this, Confirmar, Posicionar] {
                if (!Confirmar())
                    return;
                const qint64 codigo = Posicionar ? Posicionar() : 0;
                FOperacao = nullptr;
                EncerrarCadastro();
                Recarregar(codigo);
            },
            [this] {
                FOperacao = nullptr;
                EncerrarCadastro();
                AtualizarAcoes();
            });
    } catch (...) {
        FOperacao = nullptr;
        delete Aba;
        throw;
    }
    AtualizarAcoes();
}

void TfrmCartaoControleManutencao::NovoClick() {
    if (FOperacao || !PermiteAcaoCadastro(framework::TAcaoCadastroSimples::csIncluir))
        return;
    auto* aba = new TfrmCartaoControleCadastro(this);
    try {
        aba->Abrir(0);
    } catch (...) {
        delete aba;
        throw;
    }
    MostrarOperacao(
        aba, [aba] { return aba->SalvarRascunho(); }, [aba] { return aba->FCodigoGravado; });
}

void TfrmCartaoControleManutencao::EditarClick() {
    const qint64 codigo = CodigoFocado();
    if (FOperacao || !cad_Editar->isEnabled() || codigo == 0 ||
        gridDados->QuantidadeSelecionada() > 1)
        return;
    auto* aba = new TfrmCartaoControleCadastro(this);
    try {
        aba->Abrir(codigo);
    } catch (...) {
        delete aba;
        throw;
    }
    MostrarOperacao(
        aba, [aba] { return aba->SalvarRascunho(); }, [aba] { return aba->FCodigoGravado; });
}

void TfrmCartaoControleManutencao::ExcluirClick() {
    const qint64 codigo = CodigoFocado();
    if (FOperacao || !cad_Excluir->isEnabled() || codigo == 0 ||
        gridDados->QuantidadeSelecionada() > 1)
        return;
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Excluir"),
            QString::fromUtf8("Deseja excluir o lançamento selecionado?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    if (!ExcluirLancamentoCartao(codigo))
        throw platform::db::DbError(QString::fromUtf8("O lançamento selecionado não está aberto."));
    Recarregar();
}

void TfrmCartaoControleManutencao::AtualizarClick() {
    if (TMensagemControl::ShowConfirmacaoComTitulo(QStringLiteral("Atualizar"),
                                                   QStringLiteral("Deseja atualizar os dados?")) ==
        framework::mrYes)
        Recarregar();
}

void TfrmCartaoControleManutencao::Cad_LiquidacaoClick() {
    if (!PodeFechar() || !Cad_Liquidacao->isEnabled())
        return;
    const QVector<qint64> selecionados = CodigosSelecionados();
    if (selecionados.size() < 2) {
        const qint64 codigo = CodigoFocado();
        if (codigo == 0)
            return;
        auto* aba = new TfrmCartaoControleLiquidacao(this);
        try {
            aba->Abrir(codigo);
        } catch (...) {
            delete aba;
            throw;
        }
        MostrarOperacao(
            aba, [aba] { return aba->Confirmar(); }, [codigo] { return codigo; });
        return;
    }
    auto* aba = new TfrmCartaoLiquidacaoML(this);
    try {
        aba->Abrir(selecionados);
    } catch (...) {
        delete aba;
        throw;
    }
    MostrarOperacao(aba, [aba] { return aba->Confirmar(); }, {});
}

void TfrmCartaoControleManutencao::Cad_CancelamentoClick() {
    if (!Cad_Cancelamento->isEnabled() || CodigoFocado() == 0)
        return;
    QVector<qint64> codigos = CodigosSelecionados();
    if (codigos.isEmpty())
        codigos = {CodigoFocado()};
    // Yes/No with the question icon, "No" by default.
    if (TMensagemControl::ShowCaixa(
            QString::fromUtf8("%1, deseja realmente cancelar os lançamentos selecionados?")
                .arg(framework::UsuarioSessao().Nome()),
            QStringLiteral("Cancelamento"), 292) != framework::mrYes)
        return;
    try {
        TLiquidacaoCartaoFireDAC liquidacao;
        CancelarLancamentosCartao(liquidacao, codigos);
    } catch (const ECancelamentoCartaoIndeterminado&) {
        FCancelamentoIncerto = true;
        Cad_Cancelamento->setEnabled(false);
        throw;
    }
    Recarregar();
}

void TfrmCartaoControleManutencao::ConfiguraOpcoesClick() {
    TfrmConfiguraCartao dialogo(this);
    dialogo.exec();
}

}  // namespace finance
