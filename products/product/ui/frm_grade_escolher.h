#pragma once

#include "framework/forms/ui/frm_basica_seletor.h"
#include "platform/db/memory_table.h"
#include "products/product/store/consulta_grade_produto.h"

#include <QVector>

class QLabel;

namespace platform::ui {
class TGradeDados;
}

namespace products {

inline const QString kSelecioneItemGrade =
    QString::fromUtf8("Selecione pelo menos um item da grade.");
inline const QString kTituloEscolherGrade = QStringLiteral("Escolher grade");

// "Grade": the colour/size variations of one product, several chosen with Shift; the chosen
// ones come back in the order of the product's list.
class TfrmGradeEscolher : public framework::TfrmBasicaSeletor {
    Q_OBJECT
public:
    explicit TfrmGradeEscolher(QWidget* parent = nullptr);

    // True with the chosen variations; false with none when cancelled or when the grade
    // could not be read ("Não foi possível consultar a grade: " and the error).
    static bool Selecionar(QWidget* Proprietario, int CodigoProduto,
                           QVector<TGradeProduto>& Grades);

    void Carregar(IConsultaGradeProduto& Consulta, int CodigoProduto);
    const QVector<TGradeProduto>& Disponiveis() const { return FDisponiveis; }
    const QVector<TGradeProduto>& Selecionadas() const { return FSelecionadas; }

    platform::db::MemoryTable qryGrade;
    platform::ui::TGradeDados* gridGrade = nullptr;
    QLabel* lbAjuda = nullptr;

protected:
    void btConfirmaClick() override;

private:
    void AtualizarConfirma();

    QVector<TGradeProduto> FDisponiveis;
    QVector<TGradeProduto> FSelecionadas;
};

}  // namespace products
