#include "registrations/carriers/ui/frm_transportadora_manutencao.h"

#include "framework/cadastro/core/busca_cadastro.h"
#include "framework/cadastro/core/versao_lista_cadastro.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/net/cep_service.h"
#include "platform/ui/grade_dados.h"
#include "registrations/carriers/store/sessao_transportadora.h"
#include "registrations/suppliers/core/servicos_endereco_fornecedor.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace registrations {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;
using E = TEstadoGravacaoTransportadora;

namespace {

TfrmTransportadoraManutencao::TFabricaSessao& FabricaSessao() {
    static TfrmTransportadoraManutencao::TFabricaSessao fabrica;
    return fabrica;
}

std::function<int()>& Pesquisa() {
    static std::function<int()> pesquisa;
    return pesquisa;
}

class TControleTransportadoras : public framework::IControleCadastro {
public:
    explicit TControleTransportadoras(TfrmTransportadoraManutencao& Janela) : FJanela(Janela) {}
    void NovoClick() override { FJanela.NovoClick(); }
    void EditarClick() override { FJanela.EditarClick(); }
    void ExcluirClick() override { FJanela.ExcluirClick(); }
    void AtualizarClick() override { FJanela.AtualizarClick(); }
    void AtualizarAcoes() override { FJanela.AtualizarAcoes(); }
    bool PodeFecharAba() const override { return !FJanela.Editor(); }
    QString OrientacaoFechamento() const override { return framework::kOrientacaoFechamentoPadrao; }

private:
    TfrmTransportadoraManutencao& FJanela;
};

}  // namespace

std::uint64_t VersaoListaTransportadoras() {
    return framework::VersaoListaCadastro(kTituloTransportadoras);
}

std::uint64_t IncrementarVersaoListaTransportadoras() {
    return framework::IncrementarVersaoListaCadastro(kTituloTransportadoras);
}

void TfrmTransportadoraManutencao::DefinirFabricaSessao(TFabricaSessao Fabrica) {
    FabricaSessao() = std::move(Fabrica);
}

TfrmTransportadoraManutencao::TfrmTransportadoraManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmTransportadoraManutencao"));
    setWindowTitle(kTituloTransportadoras);
    gridDados->DefinirColunas({{"TRA_IDTRANSPORTADORA", QString::fromUtf8("Código"), 70},
                               {"TRA_RAZAOSOCIAL", QString::fromUtf8("Razão Social"), 300},
                               {"TRA_CNPJCPF", QStringLiteral("CNPJ / CPF"), 140},
                               {"TRA_FONE", QStringLiteral("Fone"), 110},
                               {"TRA_ENDCIDADE", QStringLiteral("Cidade"), 200},
                               {"TRA_ENDUF", QStringLiteral("UF"), 40}});
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
}

TfrmTransportadoraManutencao::~TfrmTransportadoraManutencao() {
    AdotarControleCadastro(nullptr);
}

void TfrmTransportadoraManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                         bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    FConexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    ConfigurarExportacao(kTituloTransportadoras, PodeExportar);
    using framework::TCampoBusca;
    using framework::TModoBusca;
    ConfigurarBusca(
        QString::fromUtf8("Buscar por código, razão social ou CNPJ/CPF"),
        {TCampoBusca::Criar(QStringLiteral("TRA_IDTRANSPORTADORA"), QString::fromUtf8("Código"),
                            TModoBusca::bmInteiroExato, QString(), true)
             .EmDestaque(),
         TCampoBusca::Criar(QStringLiteral("TRA_RAZAOSOCIAL"), QString::fromUtf8("Razão social"),
                            TModoBusca::bmContem, QString(), true)
             .EmDestaque(),
         TCampoBusca::Criar(QStringLiteral("TRA_CNPJCPF"), QStringLiteral("CNPJ/CPF"),
                            TModoBusca::bmContem, QString(), true)},
        true, true, {});
    AdotarControleCadastro(std::make_unique<TControleTransportadoras>(*this));
    ConfigurarComportamentoCadastro([this] { return !FEditor; },
                                    [] { return framework::kOrientacaoFechamentoPadrao; });
    RecarregarLista(0);
    gridDados->Ordenar(0);
}

TfrmTransportadoraManutencao* TfrmTransportadoraManutencao::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmTransportadoraManutencao>(
        AOwner, kMenuTransportadoras);
}

TfrmTransportadoraManutencao* TfrmTransportadoraManutencao::AbrirPeloSeletor(QWidget* Janela,
                                                                             int Codigo) {
    framework::TPermissoesCadastroSimples permissoes;
    bool podeExportar = false;
    if (!framework::PermissoesMenuUsuario(kMenuTransportadoras, permissoes, podeExportar))
        return nullptr;
    if (!permissoes.Contem(Codigo == 0 ? TAcaoCadastroSimples::csIncluir
                                       : TAcaoCadastroSimples::csEditar))
        return nullptr;
    QWidget* aberta = nullptr;
    const bool nova = framework::PodeAbrirNovaAba(staticMetaObject, aberta, [](QWidget* w) {
        auto* lista = qobject_cast<TfrmTransportadoraManutencao*>(w);
        return lista && !lista->Editor() && !lista->ExclusaoIndeterminada();
    });
    if (nova) {
        QWidget* dono = framework::JanelaPrincipal();
        auto* janela = new TfrmTransportadoraManutencao(dono ? dono : Janela);
        try {
            janela->Abrir(permissoes, podeExportar);
            janela->Exibir();
        } catch (...) {
            delete janela;
            throw;
        }
        janela->AbrirCadastro(Codigo);
        return janela;
    }
    auto* lista = qobject_cast<TfrmTransportadoraManutencao*>(aberta);
    if (!lista)
        return nullptr;
    if (auto* principal = framework::JanelaPrincipal())
        principal->AtivarAba(lista);
    lista->show();
    lista->AbrirCadastro(Codigo);
    return lista;
}

std::unique_ptr<TTransportadoraSessaoFireDAC> TfrmTransportadoraManutencao::NovaSessao() const {
    if (FabricaSessao())
        return FabricaSessao()();
    return std::make_unique<TTransportadoraSessaoFireDAC>(framework::kDefinicaoConexao);
}

int TfrmTransportadoraManutencao::CodigoSelecionado() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("TRA_IDTRANSPORTADORA")).toInt();
}

void TfrmTransportadoraManutencao::RecarregarLista(int Codigo) {
    CarregarListaTransportadoras(*FConexao, Lista);
    ReaplicarBusca();
    Lista.First();
    if (Codigo > 0)
        Lista.Locate({QStringLiteral("TRA_IDTRANSPORTADORA")}, {Codigo});
    gridDados->Recarregar();
    AtualizarAcoes();
}

void TfrmTransportadoraManutencao::AtualizarAcoes() {
    const bool livre = !FEditor && !FExclusaoIndeterminada;
    const bool linha = CodigoSelecionado() > 0;
    AtualizarAcoesCadastro(livre, livre && linha, livre && linha);
}

void TfrmTransportadoraManutencao::AtualizarClick() {
    try {
        RecarregarLista(CodigoSelecionado());
    } catch (const std::exception& e) {
        ExibirEstado(
            FExclusaoIndeterminada
                ? QString::fromUtf8("A exclusão segue sem confirmação. Atualize a lista. ") +
                      platform::db::ErrorText(e)
                : platform::db::ErrorText(e));
        return;
    }
    ExibirEstado(FExclusaoIndeterminada
                     ? QStringLiteral("Lista atualizada. Confira o registro antes de tentar "
                                      "excluir novamente.")
                     : QString());
    FExclusaoIndeterminada = false;
    AtualizarAcoes();
}

void TfrmTransportadoraManutencao::NovoClick() {
    if (PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
        AbrirCadastro(0);
}

void TfrmTransportadoraManutencao::EditarClick() {
    const int codigo = CodigoSelecionado();
    if (PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) && codigo > 0)
        AbrirCadastro(codigo);
}

void TfrmTransportadoraManutencao::AbrirCadastro(int Codigo) {
    if (FEditor || FExclusaoIndeterminada)
        return;
    auto* editor = new TfrmTransportadoraCadastro(this);
    try {
        auto servico = NovoServicoCEP();
        auto consulta = std::make_unique<TConsultaCEPTransportadoraFx>(*servico);
        editor->Abrir(NovaSessao(), Codigo, std::move(consulta), std::move(servico));
    } catch (const std::exception& e) {
        delete editor;
        ExibirEstado(platform::db::ErrorText(e));
        return;
    }
    FEditor = editor;
    ExibirEstado(QString());
    MostrarCadastro(
        editor, [this] { SalvarCadastro(); }, [this] { FecharCadastro(); });
    AtualizarAcoes();
}

void TfrmTransportadoraManutencao::SalvarCadastro() {
    if (!FEditor || !FEditor->Salvar())
        return;
    const int codigo = FEditor->Codigo();
    IncrementarVersaoListaTransportadoras();
    FecharCadastro();
    try {
        RecarregarLista(codigo);
        ExibirEstado(QString());
    } catch (const std::exception& e) {
        ExibirEstado(QString::fromUtf8("Gravação confirmada. Atualize a lista. ") +
                     platform::db::ErrorText(e));
    }
}

void TfrmTransportadoraManutencao::FecharCadastro() {
    EncerrarCadastro();
    FEditor = nullptr;
    AtualizarAcoes();
}

void TfrmTransportadoraManutencao::ExcluirClick() {
    const int codigo = CodigoSelecionado();
    if (FEditor || FExclusaoIndeterminada ||
        !PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir) || codigo <= 0)
        return;
    if (TMensagemControl::ShowCaixa(
            QString::fromUtf8("Excluir a transportadora e seus veículos?"), kTituloTransportadoras,
            framework::MB_YESNO | framework::MB_ICONQUESTION | framework::MB_DEFBUTTON2) !=
        framework::mrYes)
        return;
    try {
        auto sessao = NovaSessao();
        sessao->Abrir(codigo);
        if (!sessao->Aberto())
            throw platform::db::DbError(
                QString::fromUtf8("A transportadora já não está disponível."));
        sessao->Excluir();
        const TResultadoGravacaoTransportadora r = sessao->Gravar();
        switch (r.Estado) {
            case E::gtConfirmada:
                if (!r.Mensagem.isEmpty())
                    TMensagemControl::ShowAviso(
                        kTituloTransportadoras,
                        QString::fromUtf8("Exclusão confirmada. ") + r.Mensagem);
                AtualizarClick();
                break;
            case E::gtIndeterminada:
                FExclusaoIndeterminada = true;
                AtualizarAcoes();
                ExibirEstado(
                    QString::fromUtf8("A exclusão segue sem confirmação. Atualize a lista."));
                TMensagemControl::ShowAviso(kTituloTransportadoras, r.Mensagem);
                break;
            case E::gtFalhou:
                TMensagemControl::ShowAviso(kTituloTransportadoras, r.Mensagem);
                break;
        }
    } catch (const std::exception& e) {
        TMensagemControl::ShowMensagem(framework::TMensagem::Criar(
            framework::TTipoMensagem::tmErro, kTituloTransportadoras, platform::db::ErrorText(e)));
    }
}

TfrmTransportadoraBusca::TfrmTransportadoraBusca(QWidget* parent)
    : framework::TfrmBasicaBusca(parent) {
    setObjectName(QStringLiteral("frmTransportadoraBusca"));
    setWindowTitle(QStringLiteral("Buscar transportadora"));
    lbDescTela->setText(QStringLiteral("Buscar transportadora"));
    edtBusca = new QLineEdit(pnCorpo);
    edtBusca->setObjectName(QStringLiteral("edtBusca"));
    edtBusca->setPlaceholderText(QString::fromUtf8("Código ou razão social"));
    qobject_cast<QVBoxLayout*>(pnCorpo->layout())->insertWidget(0, edtBusca);
    gridDados->DefinirColunas({{"TRA_IDTRANSPORTADORA", QString::fromUtf8("Código"), 70},
                               {"TRA_RAZAOSOCIAL", QString::fromUtf8("Razão social"), 380}});
    lbGradeVazia->setText(QStringLiteral("Nenhuma transportadora encontrada"));
    using framework::TCampoBusca;
    using framework::TModoBusca;
    FBusca = std::make_unique<framework::TBuscaDataset>(QVector<TCampoBusca>{
        TCampoBusca::Criar(QStringLiteral("TRA_IDTRANSPORTADORA"), QString::fromUtf8("Código"),
                           TModoBusca::bmInteiroExato, QString(), true),
        TCampoBusca::Criar(QStringLiteral("TRA_RAZAOSOCIAL"), QString::fromUtf8("Razão social"),
                           TModoBusca::bmContem, QString(), true)});
    connect(edtBusca, &QLineEdit::textChanged, this, [this](const QString& t) { FiltrarTexto(t); });
    resize(560, 440);
}

TfrmTransportadoraBusca::~TfrmTransportadoraBusca() = default;

void TfrmTransportadoraBusca::Carregar() {
    FConexao = framework::CriarConexaoTransacional(framework::kDefinicaoConexao);
    CarregarListaTransportadoras(*FConexao, Dados);
    Dados.SetFilter([this](const platform::db::MemoryRow& linha) {
        return FBusca->Aceita([&linha](const QString& campo) { return linha.Value(campo); });
    });
    Dados.First();
    DadosAlterados();
}

void TfrmTransportadoraBusca::FiltrarTexto(const QString& Texto) {
    FBusca->DefinirTexto(Texto);
    Dados.SetFiltered(!Texto.trimmed().isEmpty());
    Dados.Refresh();
    Dados.First();
    DadosAlterados();
}

int TfrmTransportadoraBusca::Selecionar(QWidget* Proprietario) {
    TfrmTransportadoraBusca janela(Proprietario);
    try {
        janela.Carregar();
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(
            QString::fromUtf8("Não foi possível carregar as transportadoras: ") +
            platform::db::ErrorText(e));
        return 0;
    }
    if (janela.exec() != QDialog::Accepted)
        return 0;
    return janela.FCodigo;
}

void TfrmTransportadoraBusca::btConfirmaClick() {
    if (!TemRegistroSelecionado())
        return;
    FCodigo = Dados.Value(QStringLiteral("TRA_IDTRANSPORTADORA")).toInt();
    FRetorno = FCodigo;
    framework::TfrmBasicaBusca::btConfirmaClick();
}

TfraSeletorTransportadora::TfraSeletorTransportadora(QWidget* parent)
    : framework::TfraSeletorCadastro(parent) {
    setObjectName(QStringLiteral("fraSeletorTransportadora"));
    btBuscar->setToolTip(QStringLiteral("Buscar transportadora"));
    btBuscar->setStatusTip(
        QStringLiteral("Abre a pesquisa de transportadora para preencher este campo."));
    btEditar->setToolTip(QStringLiteral("Editar transportadora"));
    btEditar->setStatusTip(
        QString::fromUtf8("Abre a ficha de transportadora vinculada a este campo."));
    btAdicionar->setToolTip(QStringLiteral("Adicionar transportadora"));
    btAdicionar->setStatusTip(
        QStringLiteral("Abre um novo cadastro de transportadora para este campo."));
    DefinirCamposLista(QStringLiteral("TRA_IDTRANSPORTADORA"), QStringLiteral("TRA_RAZAOSOCIAL"));
}

void TfraSeletorTransportadora::ConfigurarTransportadora(platform::db::MemoryTable* Fonte,
                                                         const QString& Campo,
                                                         framework::TNotificacao SelecaoAlterada) {
    Configurar(
        Fonte, Campo,
        [](platform::db::MemoryTable& Destino) {
            platform::db::Connection conexao(framework::kDefinicaoConexao);
            CarregarListaTransportadoras(conexao, Destino);
        },
        std::move(SelecaoAlterada));
}

void TfraSeletorTransportadora::DefinirPesquisa(std::function<int()> Funcao) {
    Pesquisa() = std::move(Funcao);
}

QString TfraSeletorTransportadora::MenuCadastro() const {
    return kMenuTransportadoras;
}

std::uint64_t TfraSeletorTransportadora::VersaoLista() const {
    return VersaoListaTransportadoras();
}

int TfraSeletorTransportadora::BuscarRegistro() {
    return Pesquisa() ? Pesquisa()() : TfrmTransportadoraBusca::Selecionar(this);
}

void TfraSeletorTransportadora::AbrirCadastro(QWidget* Janela, int Codigo) {
    TfrmTransportadoraManutencao::AbrirPeloSeletor(Janela, Codigo);
}

}  // namespace registrations
