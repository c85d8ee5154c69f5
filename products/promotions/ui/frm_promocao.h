#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "products/promotions/store/sessao_promocao.h"

#include <QPointer>
#include <memory>

class QAction;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace framework {
class TRegistroComandos;
}
namespace platform::db {
class Connection;
}

namespace products {

inline const QString kMenuPromocoes = QStringLiteral("btnCadPromocao");
inline const QString kTituloPromocoes = QString::fromUtf8("Promoções de Venda");

// "Cadastro de Promoção": the description, validity and product lines of one promotion,
// written by its session in one transaction; an undetermined save leaves only "Encerrar sem
// confirmar".
class TfrmPromocaoCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmPromocaoCadastro(QWidget* parent = nullptr);
    ~TfrmPromocaoCadastro() override;

    void Abrir(int Codigo, int Usuario, bool Permitido,
               std::unique_ptr<TPromocaoSessaoFireDAC> Sessao);
    // The draft as typed.
    TPromocao LerRascunho() const;
    // Save: false unless confirmed (the message is shown in the tab).
    bool Salvar();
    void IncluirProdutoClick();
    void RemoverProdutoClick();
    bool Indeterminado() const { return FIndeterminado; }
    int CodigoGravado() const { return FRetorno.toInt(); }

    QLineEdit* edDescricao = nullptr;
    QDateEdit* edValidade = nullptr;
    QTableWidget* grdProdutos = nullptr;
    QPushButton* btIncluirProduto = nullptr;
    QPushButton* btRemoverProduto = nullptr;

    // Sets the line's product (by code) and price text, as typing would.
    void DefinirLinha(int Linha, int Produto, const QString& Preco);

private:
    void AdicionarLinha(int Produto, const QString& Preco);
    void ProdutoDaLinhaMudou(int Linha);

    std::unique_ptr<TPromocaoSessaoFireDAC> FSessao;
    TPromocao FOriginal;
    bool FPermitido = false;
    bool FIndeterminado = false;
};

// "Promoções de Venda": the promotions with their edit tab and deletion.
class TfrmPromocaoManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmPromocaoManutencao(QWidget* parent = nullptr);
    ~TfrmPromocaoManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmPromocaoManutencao* AbrirPeloMenu(QWidget* AOwner);

    QAction* btImprimir = nullptr;

    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    // Opens the print preview of the current promotion (not while an edit tab is open).
    void ImprimirClick();
    void AtualizarClick();
    void AtualizarAcoes();
    bool PodeFechar() const override { return !FCadastro; }
    QString OrientacaoFechamento() const override { return framework::kOrientacaoFechamentoPadrao; }
    void Recarregar(int Posicionar);
    int CodigoSelecionado() const;
    TfrmPromocaoCadastro* Cadastro() const { return FCadastro.data(); }
    bool ExclusaoIndeterminada() const { return FExclusaoIndeterminada; }
    QString Estado() const;

    // The sessions of the tab and of deletions (tests cut their commit).
    static void DefinirFabricaSessao(std::function<std::unique_ptr<TPromocaoSessaoFireDAC>()> f);

private:
    void AbrirCadastro(int Codigo);
    std::unique_ptr<platform::db::Connection> FConexao;
    QPointer<TfrmPromocaoCadastro> FCadastro;
    bool FExclusaoIndeterminada = false;
    bool FPodeImprimir = false;
};

// The promotion screens of the main menu.
void RegistrarTelasPromocoes(framework::TRegistroComandos& Comandos);

// "%d item" below 2, else "%d itens".
QString TextoQuantidadeItens(int Quantidade);

}  // namespace products
