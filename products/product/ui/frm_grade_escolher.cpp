/*
 * Shows a modal list of one product's colour/size variations and returns the ones the user picks.
 * Selecionar drives it all: it builds the dialog, has Carregar read the variations and runs it.
 * FDisponiveis keeps the rows as read, while qryGrade holds a copy of them that feeds the grid. On
 * confirm, the selected grid positions are turned into ID_GRADE values and matched against
 * FDisponiveis to fill FSelecionadas, which Selecionar hands out only if the dialog was accepted.
 */
#include "products/product/ui/frm_grade_escolher.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace products {

using platform::db::FieldType;

TfrmGradeEscolher::TfrmGradeEscolher(QWidget* parent) : framework::TfrmBasicaSeletor(parent) {
    setObjectName(QStringLiteral("frmGradeEscolher"));
    setWindowTitle(QStringLiteral("Grade"));
    lbDescTela->setText(QStringLiteral("Grade"));
    const auto campo = [this](const char* nome, FieldType tipo, int tamanho) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(nome);
        f.type = tipo;
        f.size = tamanho;
        f.readOnly = true;
        qryGrade.AddField(f);
    };
    // The order of these four fields is the order of the values Carregar passes to Append, so both
    // must change together. ID_GRADE and ID_PRODUTO get no grid column, but ID_GRADE is read back
    // when the choice is confirmed.
    campo("ID_GRADE", FieldType::BigInt, 0);
    campo("ID_PRODUTO", FieldType::Integer, 0);
    campo("COR", FieldType::VarChar, 50);
    campo("TAMANHO", FieldType::VarChar, 50);
    gridGrade = new platform::ui::TGradeDados(qryGrade, pnCorpo);
    gridGrade->setObjectName(QStringLiteral("gridGrade"));
    gridGrade->DefinirColunas(
        {{"COR", QStringLiteral("Cor"), 220}, {"TAMANHO", QStringLiteral("Tamanho"), 160}});
    gridGrade->DefinirSelecaoMultipla(true);
    // The variations keep the query's order: no sorting, grouping or filtering from the header.
    gridGrade->PermitirOrdenacao(false);
    gridGrade->PermitirAgrupamento(false);
    gridGrade->ExibirLinhaFiltro(false);
    lbAjuda = new QLabel(QStringLiteral("* Segura a tecla SHIFT para selecionar os itens da grade"),
                         pnCorpo);
    lbAjuda->setObjectName(QStringLiteral("lbAjuda"));
    // A vertical layout already on pnCorpo is reused, because Qt does not accept a second layout
    // on the same widget.
    auto* layout = qobject_cast<QVBoxLayout*>(pnCorpo->layout());
    if (!layout) {
        layout = new QVBoxLayout(pnCorpo);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(gridGrade);
    layout->addWidget(lbAjuda);
    connect(gridGrade->Modelo(), &QAbstractItemModel::modelReset, this,
            [this] { AtualizarConfirma(); });
    resize(460, 400);
    AtualizarConfirma();
}

// Looks at the rows, not at the selection: Confirm is enabled with nothing selected, and
// btConfirmaClick deals with that case.
void TfrmGradeEscolher::AtualizarConfirma() {
    btConfirma->setEnabled(qryGrade.Active() && !qryGrade.IsEmpty());
}

void TfrmGradeEscolher::Carregar(IConsultaGradeProduto& Consulta, int CodigoProduto) {
    FDisponiveis = Consulta.Listar(CodigoProduto);
    // A choice left from an earlier load would refer to another list, so it goes before the new
    // rows arrive.
    FSelecionadas.clear();
    qryGrade.Close();
    qryGrade.Open();
    for (const auto& g : FDisponiveis)
        qryGrade.Append({QVariant::fromValue<qint64>(g.Id), g.Produto, g.Cor, g.Tamanho});
    qryGrade.First();
    gridGrade->Recarregar();
    AtualizarConfirma();
}

bool TfrmGradeEscolher::Selecionar(QWidget* Proprietario, int CodigoProduto,
                                   QVector<TGradeProduto>& Grades) {
    // Cleared before anything can fail, so both paths that return false leave the caller with an
    // empty list.
    Grades.clear();
    TfrmGradeEscolher janela(Proprietario);
    try {
        TConsultaGradeProdutoFireDAC consulta(framework::kDefinicaoConexao);
        janela.Carregar(consulta, CodigoProduto);
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowErro(
            QString::fromUtf8("Não foi possível consultar a grade: ") + platform::db::ErrorText(e));
        return false;
    }
    if (janela.exec() != QDialog::Accepted)
        return false;
    Grades = janela.FSelecionadas;
    return true;
}

void TfrmGradeEscolher::btConfirmaClick() {
    if (!qryGrade.Active() || qryGrade.IsEmpty())
        return;
    QSet<qint64> ids;
    const int f = qryGrade.FieldIndex(QStringLiteral("ID_GRADE"));
    // Positions are translated to ids at once; from here on the order in which the rows were
    // selected no longer matters.
    for (const int posicao : gridGrade->PosicoesSelecionadas())
        ids.insert(qryGrade.ValueAt(posicao, f).toLongLong());
    FSelecionadas.clear();
    // Walking FDisponiveis gives the result the list's order: positions 2, 0, 1 come back as 0, 1,
    // 2. remove() is true only while the id is still in the set, so no id is taken twice.
    for (const auto& g : FDisponiveis)
        if (ids.remove(g.Id))
            FSelecionadas.append(g);
    // Returning before the base handler keeps the dialog open for another try.
    if (FSelecionadas.isEmpty()) {
        framework::TMensagemControl::ShowAviso(kTituloEscolherGrade, kSelecioneItemGrade);
        return;
    }
    framework::TfrmBasicaSeletor::btConfirmaClick();
}

}  // namespace products
