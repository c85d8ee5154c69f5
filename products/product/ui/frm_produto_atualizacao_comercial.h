#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "framework/startup/store/dtm_conn.h"

#include <functional>
#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

namespace platform::db {
class Connection;
}

namespace products {

// The department and section boxes of the batch updates (Delete clears a box; a changed
// department empties the section and lists its sections), the percentage and the state of an
// update whose commit was not confirmed.
class TfrmProdutoAtualizacaoLote : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmProdutoAtualizacaoLote(QWidget* parent = nullptr);
    ~TfrmProdutoAtualizacaoLote() override;

    QComboBox* cbxDepartamento = nullptr;
    QComboBox* cbxSecao = nullptr;
    QDoubleSpinBox* edtPercentual = nullptr;
    bool GravacaoIndeterminada() const { return FGravacaoIndeterminada; }
    // The database and the step before the commit of the update (tests cut the link there).
    QString Definicao = framework::kDefinicaoConexao;
    std::function<void()> AntesDeConfirmar;

    int Departamento() const;
    int Secao() const;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    virtual void Alterado() {}
    // Runs the update: true when it was confirmed; an unconfirmed commit disables Confirm for
    // good and shows its message; any other error shows Erro followed by the error text.
    bool Executar(const std::function<void()>& Atualizacao, const QString& Erro);

    QWidget* FPainel = nullptr;
    bool FGravacaoIndeterminada = false;

private:
    void CarregarSecoes();
    std::unique_ptr<platform::db::Connection> FConexao;
};

// "Atualização da margem de produtos": one margin for every product of a department and
// section.
class TfrmProdutoAtualizaMargem : public TfrmProdutoAtualizacaoLote {
    Q_OBJECT
public:
    explicit TfrmProdutoAtualizaMargem(QWidget* parent = nullptr);

protected:
    void Alterado() override;
    void btConfirmaClick() override;
};

// "Atualização de preço de produtos": raises or lowers by a percentage the sale price of every
// product of a department and section.
class TfrmProdutoAtualizaPreco : public TfrmProdutoAtualizacaoLote {
    Q_OBJECT
public:
    explicit TfrmProdutoAtualizaPreco(QWidget* parent = nullptr);

    QRadioButton* edtAcrescimo = nullptr;
    QRadioButton* edtdecrescimo = nullptr;

protected:
    void btConfirmaClick() override;
};

namespace mensagens_atualizacao_comercial {
inline const QString kTituloMargem = QStringLiteral("Atualização da margem de produtos");
inline const QString kTituloPreco = QStringLiteral("Atualização de preço de produtos");
inline const QString kTituloPergunta = QStringLiteral("Margem de produto");
inline const QString kPerguntaMargem = QStringLiteral(
    "Deseja realmente atualizar a margem de lucro para todos os produtos no "
    "departamento e seção escolhidos?");
inline const QString kPerguntaPreco = QStringLiteral(
    "Deseja realmente atualizar a preço de venda para todos os produtos no "
    "departamento e seção escolhidos?");
inline const QString kErroMargem =
    QStringLiteral("Ocorreu o seguinte erro ao tentar atualizar a margem de produtos:");
inline const QString kErroPreco =
    QStringLiteral("Ocorreu o seguinte erro ao tentar atualizar o preço de produtos:");
inline const QString kInformeDepartamento = QStringLiteral("Informe o departamento que deseja.");
inline const QString kInformeSecao = QStringLiteral("Informe a seção que deseja.");
inline const QString kInformePercentual =
    QStringLiteral("Informe o percentual de aumento de preço diferente de 0 (zero).");
inline const QString kInformeOperacao =
    QStringLiteral("Informe o tipo de operação que deseja realizar, Acrescimo ou Decréscimo");
inline const QString kAguardePrecos = QStringLiteral("Aguarde atualizando preços...");
}  // namespace mensagens_atualizacao_comercial

}  // namespace products
