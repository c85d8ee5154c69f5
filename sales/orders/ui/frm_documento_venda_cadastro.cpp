#include "sales/orders/ui/frm_documento_venda_cadastro.h"

#include "framework/login/ui/frm_login.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "platform/db/errors.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/ui/frm_pedido_editor_item.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace sales {

TfrmDocumentoVendaCadastro::TfrmDocumentoVendaCadastro(QWidget* parent, const QString& Nome)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(Nome);
    SetTudoMaisculo(false);
    FRaiz = new QVBoxLayout(tbsDados);
}

QHBoxLayout* TfrmDocumentoVendaCadastro::LinhaCliente(QWidget* Grupo, QToolButton** Credito) {
    auto* linha = new QHBoxLayout;
    SeletorCliente = Criar<registrations::TfraSeletorCliente>("SeletorCliente", Grupo);
    auto* credito = Criar<QToolButton>("btCredito", Grupo);
    credito->setText(QString::fromUtf8("Crédito"));
    credito->setToolTip(QString::fromUtf8("Consultar crédito"));
    credito->setStatusTip(QString::fromUtf8("Exibe o limite de crédito do cliente selecionado."));
    linha->addWidget(SeletorCliente, 1);
    linha->addWidget(credito);
    *Credito = credito;
    return linha;
}

void TfrmDocumentoVendaCadastro::LimitarObservacao(QPlainTextEdit* Editor, int Limite,
                                                   bool Maiusculas) {
    connect(Editor, &QPlainTextEdit::textChanged, this, [Editor, Limite, Maiusculas] {
        const QString t = Editor->toPlainText();
        const QString u = (Maiusculas ? t.toUpper() : t).left(Limite);
        if (u != t) {
            Editor->setPlainText(u);
            Editor->moveCursor(QTextCursor::End);
        }
    });
}

void TfrmDocumentoVendaCadastro::AbrirCabecalhoCliente(platform::db::MemoryTable& Tabela,
                                                       const char* CampoCodigo,
                                                       const char* CampoCliente, int Codigo,
                                                       int Cliente) {
    Tabela = platform::db::MemoryTable();
    CampoMemoria(Tabela, CampoCodigo, platform::db::FieldType::Integer);
    CampoMemoria(Tabela, CampoCliente, platform::db::FieldType::Integer);
    Tabela.Open();
    Tabela.Append({Codigo, Positivo(Cliente)});
    SeletorCliente->Configurar(&Tabela, QLatin1String(CampoCliente), &CarregarListaClientesPedido,
                               {});
}

TfrmPedidoEditorItem* TfrmDocumentoVendaCadastro::NovoEditorItem(const QString& Definicao) {
    if (FEditorItem)
        return nullptr;
    FEditorItem = new TfrmPedidoEditorItem(tbsDados, Definicao);
    FEditorItem->setAttribute(Qt::WA_DeleteOnClose, false);
    FEditorItem->setWindowFlags(Qt::Widget);
    return FEditorItem;
}

std::function<void(const TItemPedido&)> TfrmDocumentoVendaCadastro::AoConfirmarItem(
    std::function<void(const TItemPedido&)> Confirmar) {
    return [this, Confirmar = std::move(Confirmar)](const TItemPedido& i) {
        Confirmar(i);
        QMetaObject::invokeMethod(
            this, [this] { FecharEditorItem(); }, Qt::QueuedConnection);
    };
}

void TfrmDocumentoVendaCadastro::ExibirEditorItem() {
    FEditorItem->ConfigurarAcoes([this] { FEditorItem->Salvar(); }, [this] { FecharEditorItem(); });
    for (QWidget* g : FGrupos)
        g->hide();
    pnBotton->hide();
    tbsDados->layout()->addWidget(FEditorItem);
    FEditorItem->show();
    FEditorItem->FocarCampos();
}

bool TfrmDocumentoVendaCadastro::PodeAlterarPreco() {
    const framework::TUsuario& u = framework::UsuarioSessao();
    return u.Master() || u.AlteraPrecoVenda();
}

void TfrmDocumentoVendaCadastro::FecharEditorItem() {
    if (!FEditorItem)
        return;
    FEditorItem->hide();
    FEditorItem->deleteLater();
    FEditorItem = nullptr;
    for (QWidget* g : FGrupos)
        if (GrupoVisivel(g))
            g->show();
    pnBotton->show();
    FocarCampos();
}

framework::TfrmBasicaCadastroAba* TfrmDocumentoVendaCadastro::EditorAtivo() {
    if (FEditorItem)
        return FEditorItem;
    return this;
}

void TfrmDocumentoVendaCadastro::AtualizarAoAtivarAba() {
    try {
        RecarregarVendedores();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de vendedores. ") +
                       platform::db::ErrorText(e));
    }
    try {
        SeletorCliente->AtualizarLista();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de clientes. ") +
                       platform::db::ErrorText(e));
    }
    try {
        if (FEditorItem)
            FEditorItem->SeletorProduto->AtualizarLista();
        else if (ProdutosDesatualizados())
            RecarregarProdutos();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de produtos. ") +
                       platform::db::ErrorText(e));
    }
}

bool TfrmDocumentoVendaCadastro::ProdutosDesatualizados() const {
    return products::VersaoCadastroProdutos() != FVersaoProdutos;
}

void TfrmDocumentoVendaCadastro::CarregarProdutosVersao(const std::function<void()>& Carregar) {
    const std::uint64_t versao = products::VersaoCadastroProdutos();
    Carregar();
    FVersaoProdutos = versao;
}

void TfrmDocumentoVendaCadastro::ExibirLimite(int Cliente, const std::function<void(int)>& Exibir) {
    if (Cliente < 1)
        return;
    if (Exibir)
        Exibir(Cliente);
    else
        registrations::TfrmClienteLimiteCreditoShow::ExibirLimite(Cliente);
}

bool TfrmDocumentoVendaCadastro::LiberarClienteRestrito(const QString& Aviso,
                                                        const std::function<bool()>& Confirmar,
                                                        bool Parametro) {
    framework::TMensagemControl::ShowAviso(QStringLiteral("Supervisor"), Aviso);
    return Confirmar ? Confirmar() : framework::TfrmLogin::ConfirmarSupervisor(Parametro);
}

bool TfrmDocumentoVendaCadastro::FalhaIndeterminada(const QString& Mensagem) {
    MarcarIndeterminado(Mensagem);
    framework::TMensagemControl::ShowErro(Mensagem);
    return false;
}

void TfrmDocumentoVendaCadastro::PreencherCombo(QComboBox* c, platform::db::MemoryTable& t,
                                                const char* chave, const char* texto,
                                                const QVariant& atual) {
    c->clear();
    c->addItem(QString(), QVariant());
    for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next())
        c->addItem(t.Value(QLatin1String(texto)).toString(), t.Value(QLatin1String(chave)));
    const int n = atual.isNull() ? 0 : c->findData(atual.toInt());
    c->setCurrentIndex(n < 0 ? 0 : n);
}

void TfrmDocumentoVendaCadastro::CampoMemoria(platform::db::MemoryTable& t, const char* nome,
                                              platform::db::FieldType tipo, int tamanho) {
    platform::db::MemoryField f;
    f.name = QString::fromLatin1(nome);
    f.type = tipo;
    f.size = tamanho;
    t.AddField(f);
}

}  // namespace sales
