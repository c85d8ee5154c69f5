#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QVector>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace products {

// "Lançamento de Estoque de Produto": one manual stock movement of a product (entry, exit or
// adjustment to a counted quantity), with the new stock previewed as the quantity is typed.
// The movement types reserved to the system are never offered.
class TfrmProdutoLancamento : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    // A movement type: code, name and kind ("E" entry, "S" exit, "A" adjustment).
    struct TTipoMovimento {
        int FCodigo = 0;
        QString FNome;
        QString FTipo;
    };

    explicit TfrmProdutoLancamento(int Produto, QWidget* parent = nullptr);
    ~TfrmProdutoLancamento() override;

    // Reads the movement types, the product's description and balance; false (error shown)
    // when they cannot be read.
    bool Carregar();
    // Recomputes "Novo estoque" (with no type chosen: the type box takes the focus and
    // "Informe o tipo de lancamento." is shown).
    void CalcularNovoEstoque();

    QGroupBox* gbProduto = nullptr;
    QLabel* lbDescricao = nullptr;
    QComboBox* cbxTipoMovimento = nullptr;
    QLineEdit* edEstoqueAtual = nullptr;
    QLineEdit* edQuantidade = nullptr;
    QLineEdit* edNovoEstoque = nullptr;

    int CodProduto() const { return FCodProduto; }
    const TTipoMovimento& TipoMovimento() const { return FTipoMovimento; }
    bool GravacaoIndeterminada() const { return FGravacaoIndeterminada; }
    // The database and the step before the commit (tests cut the link there).
    QString Definicao = framework::kDefinicaoConexao;
    std::function<void()> AntesDeConfirmar;

protected:
    void btConfirmaClick() override;

private:
    void TipoEscolhido();

    int FCodProduto = 0;
    TTipoMovimento FTipoMovimento;
    QVector<TTipoMovimento> FTipos;
    platform::base::Currency FEstoqueAtual;
    bool FGravacaoIndeterminada = false;
};

inline const QString kTituloLancamentoEstoque = QStringLiteral("Lançamento de Estoque de Produto");
inline const QString kInformeTipoLancamento = QStringLiteral("Informe o tipo de lancamento.");
inline const QString kObservacaoLancamentoManual = QStringLiteral("LANCAMENTO MANUAL DE ESTOQUE");

// A quantity as shown: at least two decimals, up to four, without trailing zeros beyond two.
QString TextoQuantidadeEstoque(platform::base::Currency Quantidade);

}  // namespace products
