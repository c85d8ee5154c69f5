#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QVector>
#include <cstdint>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace products {

// "Movimentação de Produtos com Grade": manual stock movements of a product with grade, one
// variation at a time. The dialog stays open after each entry, showing the new balance of
// the same variation; an unconfirmed commit leaves only Cancel.
class TfrmProdutoLancamentoGrade : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    struct TTipoMovimento {
        int FCodigo = 0;
        QString FDescricao;
        QString FTipo;
    };
    struct TVariacao {
        std::int64_t Id = 0;
        QString Cor;
        QString Tamanho;
        platform::base::Currency Entradas;
        platform::base::Currency Saidas;
        platform::base::Currency Estoque;
    };

    explicit TfrmProdutoLancamentoGrade(int Produto, QWidget* parent = nullptr);
    ~TfrmProdutoLancamentoGrade() override;

    // Reads the movement types, the product's description and its variations; false (error
    // shown) when they cannot be read.
    bool Carregar();

    QGroupBox* gbProduto = nullptr;
    QLabel* lbDescricao = nullptr;
    QGroupBox* gbGrade = nullptr;
    QTableWidget* grdGrade = nullptr;
    QLabel* lbTotalEstoque = nullptr;
    QGroupBox* gbMovimentacao = nullptr;
    QComboBox* cbTipoMovimento = nullptr;
    QLineEdit* edQuantidade = nullptr;

    const QVector<TVariacao>& Variacoes() const { return FVariacoes; }
    // The current variation's id (0 without one).
    std::int64_t GradeAtual() const;
    bool GravacaoIndeterminada() const { return FGravacaoIndeterminada; }
    // The database (read and written) and the step before the commit (tests cut the link
    // there).
    QString Definicao = framework::kDefinicaoConexao;
    std::function<void()> AntesDeConfirmar;

protected:
    void btConfirmaClick() override;

private:
    void AbrirGrade(std::int64_t Posicionar);
    void VariacaoMudou();
    void QuantidadeEditada();
    QString RotuloVariacao() const;

    int FCodProduto = 0;
    QVector<TTipoMovimento> FTipos;
    QVector<TVariacao> FVariacoes;
    bool FGravacaoIndeterminada = false;
};

inline const QString kTituloLancamentoGrade =
    QString::fromUtf8("Movimentação de Produtos com Grade");
inline const QString kConfirmaLancamentoGrade = QString::fromUtf8("Confirma lançamento ?");
inline const QString kQuantidadeNaoValidaEditor = QString::fromUtf8("Quantidade não é válida!");
inline const QString kErroLancamentoGrade =
    QString::fromUtf8("Ocorreu erro ao efetuar o Lançamento da Grade.");
inline const QString kObservacaoLancamentoGrade =
    QStringLiteral("ALTERACAO MANUAL, ITEM DA GRADE:");

}  // namespace products
