#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "framework/startup/store/dtm_conn.h"
#include "products/product/store/nutricional.h"

#include <QVector>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace products {

// "Informações Nutricionais": the nutrition table of a scale product, with its daily values
// computed as it is typed. Confirm writes it (insert or update), "Remover" deletes it; both
// are checked against the table as it was read, and an undetermined outcome blocks every
// further write until the dialog is opened again.
class TfrmProdutoInfoNutricional : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmProdutoInfoNutricional(int Produto, const QString& Descricao, QWidget* parent = nullptr,
                               const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmProdutoInfoNutricional() override;

    // Opens the dialog for the product; true when a write was confirmed.
    static bool ShowInfoNutricional(QWidget* Dono, int Produto, const QString& Descricao);

    // Reads the code tables and the product's table; false (error shown) when they cannot be
    // read.
    bool Carregar();

    // The editor of a field (a line or a code list).
    QWidget* Editor(TCampoNutricional Campo) const { return FEditores[int(Campo)]; }
    // The daily value shown beside a nutrient (null for trans fat and the portion fields).
    QLabel* RotuloValorDiario(TCampoNutricional Campo) const { return FValoresDiarios[int(Campo)]; }
    // Sets a field's editor to the value (a code for the lists) as typing would.
    void DefinirValor(TCampoNutricional Campo, const QVariant& Valor);
    TDadosNutricionais Rascunho() const;

    QLabel* lbProduto = nullptr;
    QLabel* lbEnergiaKJ = nullptr;
    QPushButton* btRemover = nullptr;

    bool GravacaoIndeterminada() const { return FGravacaoIndeterminada; }
    const TRegistroNutricional& Original() const { return FOriginal; }
    TProdutoNutricionalFireDAC& Persistencia() { return FPersistencia; }
    void AtualizarBotoes();

protected:
    void btConfirmaClick() override;

private:
    void Alterado(TCampoNutricional Campo);
    void CalcularValoresDiarios();
    void Exibir(const TDadosNutricionais& Dados);
    void Gravar(bool Excluir);

    int FCodigoProduto = 0;
    QString FDefinicao;
    TProdutoNutricionalFireDAC FPersistencia;
    TRegistroNutricional FOriginal;
    bool FCarregando = false;
    bool FEditando = false;
    bool FGravacaoIndeterminada = false;
    QWidget* FEditores[kCamposNutricionais] = {};
    QLabel* FValoresDiarios[kCamposNutricionais] = {};
};

inline const QString kTituloInfoNutricional = QString::fromUtf8("Informações Nutricionais");
inline const QString kPerguntaRemoverNutricional =
    QString::fromUtf8("Deseja realmente remover as informações nutricionais deste produto?");
inline const QString kNotaValoresDiarios = QString::fromUtf8(
    "(*)% Valores Diários de referência com base em uma dieta de 2.000 kcal ou 8400 kJ. Seus "
    "valores diários podem ser maiores ou menores dependendo de suas necessidades "
    "energéticas");

}  // namespace products
