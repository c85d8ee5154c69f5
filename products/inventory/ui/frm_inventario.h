#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "products/documents/ui/frm_documento_estoque_manutencao.h"
#include "products/inventory/store/consultas_telas_inventario.h"
#include "products/inventory/ui/frm_inventario_importacao.h"

#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace framework {
class TRegistroComandos;
}
namespace platform::db {
class Connection;
}

namespace products {

inline const QString kMenuInventario = QStringLiteral("btnMovInventario");

// "Item do inventário": one counted product of the register tab, typed or picked; a product
// change takes its unit, purchase value, tax situation and ICMS rate, and the rate can be
// typed only for a taxed situation (0 otherwise).
class TfrmInventarioCadastroItem : public QWidget {
    Q_OBJECT
public:
    TfrmInventarioCadastroItem(const TListasItemInventario& Listas, QWidget* parent = nullptr);

    // Starts from the row (null: a new item).
    void Abrir(const TLinhaItemInventario* Linha);
    // The item as typed, with the texts of its product and tax situation.
    TLinhaItemInventario Ler() const;
    // The product typed or picked: fills the item from it when it changed and exists.
    void ProdutoInformado(int Codigo);
    // The tax rule: the rate only for a taxed situation.
    void AplicarTributacao();

    QLineEdit* edProduto = nullptr;
    QPushButton* btBuscarProduto = nullptr;
    QComboBox* cbProduto = nullptr;
    QComboBox* cbUnidade = nullptr;
    QLineEdit* edTributacao = nullptr;
    QComboBox* cbTributacao = nullptr;
    QLineEdit* edQuantidade = nullptr;
    QLineEdit* edValorUnitario = nullptr;
    QLineEdit* edICMS = nullptr;

    // The pick list (tests answer it): false when cancelled.
    std::function<bool(int&)> BuscarProduto;

private:
    const TProdutoItemInventario* Produto(int Codigo) const;
    void SelecionarTributacao(const QString& Codigo);

    const TListasItemInventario& FListas;
    int FCodigoItem = 0;
    int FProdutoAtual = 0;
};

// "Inventário": a count's header and items; read-only once closed. Items are edited in the
// embedded item editor, which takes the tab's Save/Cancel while open; nothing is written
// until the tab is saved.
class TfrmInventarioCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmInventarioCadastro(QWidget* parent = nullptr,
                                    const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmInventarioCadastro() override;

    // Loads the count (0: a new open count dated today); raises when it cannot be read.
    void AbrirInventario(int Codigo);
    TRascunhoInventario LerRascunho() const;
    bool SomenteLeitura() const { return FSomenteLeitura; }

    void IncluirItemClick();
    void EditarItemClick();
    void RemoverItemClick();
    TfrmInventarioCadastroItem* EditorItem() const { return FEditorItem; }
    const QVector<TLinhaItemInventario>& Itens() const { return FItens; }

    QGroupBox* gbDados = nullptr;
    QLineEdit* edDescricao = nullptr;
    QDateEdit* edDtInventario = nullptr;
    QDateEdit* edDtImpressao = nullptr;
    QTableWidget* grdItens = nullptr;
    QPushButton* btIncluirItem = nullptr;
    QPushButton* btEditarItem = nullptr;
    QPushButton* btRemoverItem = nullptr;
    QStackedWidget* pnPaginas = nullptr;

    // The item editor's pick list (tests answer it).
    std::function<bool(int&)> BuscarProduto;

protected:
    void btConfirmaClick() override;
    void btCancelaClick() override;

private:
    void ExibirItens();
    void AtualizarBotoes();
    void AbrirEditorItem(bool Novo);
    void FecharEditorItem();
    void SalvarItem();

    QString FDefinicao;
    int FCodigo = 0;
    bool FSomenteLeitura = false;
    QVector<TLinhaItemInventario> FItens;
    TListasItemInventario FListas;
    QPointer<TfrmInventarioCadastroItem> FEditorItem;
    bool FEditandoNovo = false;
};

// "Exportação de Inventário": the inventory text file of one count.
class TfrmInventarioExportacao : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmInventarioExportacao(QWidget* parent, const QString& Descricao, int Codigo,
                             const QString& Definicao = framework::kDefinicaoConexao);
    static std::unique_ptr<TfrmInventarioExportacao> CriarForm(QWidget* Dono,
                                                               const QString& Descricao,
                                                               int Codigo);
    // Writes the file; false (nothing written) when refused or stopped.
    bool Exportar();
    // The proposed file name: "INV" + day and two-digit year.
    static QString NomeSugerido(const QDate& Data);

    QLabel* lbDescricao = nullptr;
    QLineEdit* edArquivo = nullptr;
    QPushButton* btArquivo = nullptr;
    QProgressBar* pbProgresso = nullptr;
    QLabel* lbSituacao = nullptr;

    // The save dialog (tests answer it).
    std::function<QString()> EscolherArquivo;

protected:
    void btConfirmaClick() override;

private:
    QString FDefinicao;
    int FCodigo = 0;
};

// "Inventário": the stock counts with their register tab, deletion, closing and export.
class TfrmInventarioManutencao : public TfrmDocumentoEstoqueManutencao {
    Q_OBJECT
public:
    explicit TfrmInventarioManutencao(QWidget* parent = nullptr);

    QAction* inv_Fechar = nullptr;
    QAction* inv_Imprimir = nullptr;
    QAction* inv_Importar = nullptr;
    QAction* inv_Exportar = nullptr;
    QAction* menExportarTodosProdutos = nullptr;

    bool PodeFechar() const override { return !CadastroAberto() && !FImportacao; }
    void FecharInventarioClick();
    void ExportarClick();

    // Open: its situation "A".
    bool DocumentoAberto() const override;
    bool LinhaAberta() const { return DocumentoAberto(); }
    TfrmInventarioCadastro* Cadastro() const {
        return static_cast<TfrmInventarioCadastro*>(CadastroAberto());
    }

    // Where counts are written (tests cut the commit there).
    static void DefinirRepositorio(std::function<std::unique_ptr<IRepositorioInventario>()> Criar);
    // The commands of other windows (the import, the collector load and the register report),
    // given by their areas; none: the command tells it is not available.
    static void DefinirAcoesExternas(std::function<void(QWidget*)> Importar,
                                     std::function<void(QWidget*)> CargaLeitores,
                                     std::function<void(QWidget*, const QDate&, int)> Imprimir);

    // Creates the import window once and shows it in front.
    void AbrirImportacao();
    TfrmInventarioImportacao* Importacao() const { return FImportacao.data(); }

protected:
    void changeEvent(QEvent* Evento) override;
    void AtualizarComandos(const TEstadoComandos& Estado) override;
    // Any count opens, a closed one read-only.
    bool PodeEditarDocumento() const override { return CodigoSelecionado() >= 1; }
    void AbrirCadastro(int Codigo) override;
    void ExcluirDocumento(int Codigo) override;

private:
    QPointer<TfrmInventarioImportacao> FImportacao;
};

// The stock count screens of the main menu.
void RegistrarTelasInventario(framework::TRegistroComandos& Comandos);

inline const QString kTituloInventario = QString::fromUtf8("Inventário");
inline const QString kFechamentoSucesso = QString::fromUtf8("Inventário fechado com sucesso!");
inline const QString kFechamentoErro = QString::fromUtf8(
    "Ocorreu um erro ao fechar o inventário. Confira a situação antes de tentar novamente.\r\n");
inline const QString kDigiteNomeArquivo = QStringLiteral("Digite o nome do arquivo");
inline const QString kInformeProdutosInventario =
    QStringLiteral("Informe os produtos dos quais deseja gerar o arquivo.");
inline const QString kDiretorioNaoExiste =
    QString::fromUtf8("O diretório informado não existe. Deseja criá-lo?");
inline const QString kDiretorioNaoCriado =
    QString::fromUtf8("Não foi possível criar o diretório informado.");

}  // namespace products
