#include "registrations/suppliers/ui/frm_fornecedor_manutencao.h"

#include "framework/cadastro/core/versao_lista_cadastro.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/net/cep_service.h"
#include "platform/ui/grade_dados.h"
#include "registrations/suppliers/core/consulta_endereco_fornecedor.h"
#include "registrations/suppliers/core/servicos_endereco_fornecedor.h"
#include "registrations/suppliers/store/consultas_fornecedor.h"
#include "registrations/suppliers/store/sessao_fornecedor.h"
#include "registrations/suppliers/ui/frm_fornecedor_cadastro.h"

#include <QLabel>

namespace registrations {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using framework::TMensagemControl;

namespace {

const QString kRegistroFornecedores = QStringLiteral("Fornecedores");
const QString kExclusaoPendente =
    QString::fromUtf8("A exclusão segue sem confirmação. Atualize a lista.");

TfrmFornecedorManutencao::TFabricaSessao& FabricaSessao() {
    static TfrmFornecedorManutencao::TFabricaSessao fabrica;
    return fabrica;
}

class TControleFornecedores : public framework::IControleCadastro {
public:
    explicit TControleFornecedores(TfrmFornecedorManutencao& Janela) : FJanela(Janela) {}
    void NovoClick() override { FJanela.NovoClick(); }
    void EditarClick() override { FJanela.EditarClick(); }
    void ExcluirClick() override { FJanela.ExcluirClick(); }
    void AtualizarClick() override { FJanela.AtualizarClick(); }
    void AtualizarAcoes() override { FJanela.AtualizarAcoes(); }
    bool PodeFecharAba() const override { return !FJanela.Editor(); }
    QString OrientacaoFechamento() const override { return framework::kOrientacaoFechamentoPadrao; }

private:
    TfrmFornecedorManutencao& FJanela;
};

}  // namespace

std::uint64_t VersaoListaFornecedores() {
    return framework::VersaoListaCadastro(kRegistroFornecedores);
}

std::uint64_t IncrementarVersaoListaFornecedores() {
    return framework::IncrementarVersaoListaCadastro(kRegistroFornecedores);
}

void TfrmFornecedorManutencao::DefinirFabricaSessao(TFabricaSessao Fabrica) {
    FabricaSessao() = std::move(Fabrica);
}

TfrmFornecedorManutencao::TfrmFornecedorManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmFornecedorManutencao"));
    setWindowTitle(QStringLiteral("Fornecedores"));
    gridDados->DefinirColunas({{"FOR_IDFORNECEDOR", QString::fromUtf8("Código"), 70},
                               {"FOR_RAZAOSOCIAL", QString::fromUtf8("Razão social"), 260},
                               {"FOR_NOMEFANTASIA", QStringLiteral("Nome fantasia"), 180},
                               {"FOR_CNPJCPF", QStringLiteral("CNPJ/CPF"), 130},
                               {"FOR_FONE", QStringLiteral("Telefone"), 110},
                               {"FOR_CONTATO", QStringLiteral("Contato"), 140},
                               {"FOR_ENDERECO", QString::fromUtf8("Endereço"), 220},
                               {"FOR_ENDNUMERO", QString::fromUtf8("Número"), 70}});
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
}

TfrmFornecedorManutencao::~TfrmFornecedorManutencao() {
    AdotarControleCadastro(nullptr);
}

void TfrmFornecedorManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                     bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    FConexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    ConfigurarExportacao(QStringLiteral("Fornecedores"), PodeExportar);
    using framework::TCampoBusca;
    using framework::TModoBusca;
    ConfigurarBusca(
        QString::fromUtf8("Buscar por código, razão social ou CNPJ/CPF"),
        {TCampoBusca::Criar(QStringLiteral("FOR_IDFORNECEDOR"), QString::fromUtf8("Código"),
                            TModoBusca::bmInteiroExato, QString(), true)
             .EmDestaque(),
         TCampoBusca::Criar(QStringLiteral("FOR_RAZAOSOCIAL"), QString::fromUtf8("Razão social"),
                            TModoBusca::bmContem, QString(), true)
             .EmDestaque(),
         TCampoBusca::Criar(QStringLiteral("FOR_CNPJCPF"), QStringLiteral("CNPJ/CPF"),
                            TModoBusca::bmContem, QString(), true),
         TCampoBusca::Criar(QStringLiteral("FOR_NOMEFANTASIA"), QStringLiteral("Nome fantasia"),
                            TModoBusca::bmContem, QString(), true),
         TCampoBusca::Criar(QStringLiteral("FOR_ENDERECO"), QString::fromUtf8("Endereço"),
                            TModoBusca::bmContem, QString(), true)},
        true, true, {});
    AdotarControleCadastro(std::make_unique<TControleFornecedores>(*this));
    ConfigurarComportamentoCadastro([this] { return !FEditor; },
                                    [] { return framework::kOrientacaoFechamentoPadrao; });
    RecarregarLista(0);
}

TfrmFornecedorManutencao* TfrmFornecedorManutencao::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmFornecedorManutencao>(
        AOwner, kMenuFornecedores);
}

TfrmFornecedorManutencao* TfrmFornecedorManutencao::AbrirPeloSeletor(QWidget* Janela, int Codigo) {
    framework::TPermissoesCadastroSimples permissoes;
    bool podeExportar = false;
    if (!framework::PermissoesMenuUsuario(kMenuFornecedores, permissoes, podeExportar))
        return nullptr;
    if (!permissoes.Contem(Codigo == 0 ? TAcaoCadastroSimples::csIncluir
                                       : TAcaoCadastroSimples::csEditar))
        return nullptr;
    QWidget* aberta = nullptr;
    const bool nova = framework::PodeAbrirNovaAba(staticMetaObject, aberta, [](QWidget* w) {
        auto* lista = qobject_cast<TfrmFornecedorManutencao*>(w);
        return lista && !lista->Editor() && !lista->ExclusaoIndeterminada();
    });
    if (nova) {
        QWidget* dono = framework::JanelaPrincipal();
        auto* janela = new TfrmFornecedorManutencao(dono ? dono : Janela);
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
    auto* lista = qobject_cast<TfrmFornecedorManutencao*>(aberta);
    if (!lista)
        return nullptr;
    if (auto* principal = framework::JanelaPrincipal())
        principal->AtivarAba(lista);
    lista->show();
    lista->AbrirCadastro(Codigo);
    return lista;
}

std::unique_ptr<TFornecedorSessaoFireDAC> TfrmFornecedorManutencao::NovaSessao() const {
    if (FabricaSessao())
        return FabricaSessao()();
    return std::make_unique<TFornecedorSessaoFireDAC>(framework::kDefinicaoConexao);
}

QString TfrmFornecedorManutencao::Estado() const {
    return lbStatusMensagem->text();
}

int TfrmFornecedorManutencao::CodigoSelecionado() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(QStringLiteral("FOR_IDFORNECEDOR")).toInt();
}

void TfrmFornecedorManutencao::RecarregarLista(int Codigo) {
    CarregarListaFornecedores(*FConexao, Lista);
    ReaplicarBusca();
    Lista.First();
    if (Codigo > 0)
        Lista.Locate({QStringLiteral("FOR_IDFORNECEDOR")}, {Codigo});
    gridDados->Recarregar();
    AtualizarAcoes();
}

void TfrmFornecedorManutencao::AtualizarAcoes() {
    const bool livre = !FEditor && !FExclusaoIndeterminada;
    const bool linha = CodigoSelecionado() > 0;
    AtualizarAcoesCadastro(livre, livre && linha, livre && linha);
}

void TfrmFornecedorManutencao::AtualizarClick() {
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

void TfrmFornecedorManutencao::NovoClick() {
    if (PermiteAcaoCadastro(TAcaoCadastroSimples::csIncluir))
        AbrirCadastro(0);
}

void TfrmFornecedorManutencao::EditarClick() {
    const int codigo = CodigoSelecionado();
    if (PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar) && codigo > 0)
        AbrirCadastro(codigo);
}

void TfrmFornecedorManutencao::AbrirCadastro(int Codigo) {
    if (FEditor || FExclusaoIndeterminada)
        return;
    auto* editor = new TfrmFornecedorCadastro(this);
    try {
        auto servico = NovoServicoCEP();
        auto consulta = std::make_unique<TConsultaCEPFornecedorFx>(*servico);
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

void TfrmFornecedorManutencao::SalvarCadastro() {
    if (!FEditor || !FEditor->Salvar())
        return;
    const int codigo = FEditor->Codigo();
    IncrementarVersaoListaFornecedores();
    FecharCadastro();
    try {
        RecarregarLista(codigo);
        ExibirEstado(QString());
    } catch (const std::exception& e) {
        ExibirEstado(QString::fromUtf8("Gravação confirmada. Atualize a lista. ") +
                     platform::db::ErrorText(e));
    }
}

void TfrmFornecedorManutencao::FecharCadastro() {
    EncerrarCadastro();
    FEditor = nullptr;
    AtualizarAcoes();
}

void TfrmFornecedorManutencao::ExcluirClick() {
    const int codigo = CodigoSelecionado();
    if (FEditor || FExclusaoIndeterminada ||
        !PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir) || codigo <= 0)
        return;
    if (TMensagemControl::ShowCaixa(
            QStringLiteral("Excluir o fornecedor e seus telefones?"), kRegistroFornecedores,
            framework::MB_YESNO | framework::MB_ICONQUESTION | framework::MB_DEFBUTTON2) !=
        framework::mrYes)
        return;
    try {
        auto sessao = NovaSessao();
        sessao->Abrir(codigo);
        if (!sessao->Aberto())
            throw platform::db::DbError(QString::fromUtf8("O fornecedor já não está disponível."));
        sessao->Excluir();
        const TResultadoGravacaoFornecedor r = sessao->Gravar();
        switch (r.Estado) {
            case TConfirmacaoCadastro::ccConfirmada:
                if (!r.Mensagem.isEmpty())
                    TMensagemControl::ShowAviso(
                        kRegistroFornecedores,
                        QString::fromUtf8("Exclusão confirmada. ") + r.Mensagem);
                AtualizarClick();
                break;
            case TConfirmacaoCadastro::ccIndeterminada:
                FExclusaoIndeterminada = true;
                AtualizarAcoes();
                ExibirEstado(kExclusaoPendente);
                TMensagemControl::ShowAviso(kRegistroFornecedores, r.Mensagem);
                break;
            case TConfirmacaoCadastro::ccRejeitada:
                TMensagemControl::ShowAviso(kRegistroFornecedores, r.Mensagem);
                break;
        }
    } catch (const std::exception& e) {
        TMensagemControl::ShowMensagem(framework::TMensagem::Criar(
            framework::TTipoMensagem::tmErro, kRegistroFornecedores, platform::db::ErrorText(e)));
    }
}

}  // namespace registrations
