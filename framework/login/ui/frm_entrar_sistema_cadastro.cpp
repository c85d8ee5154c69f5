/*
 * Edits the list of further database connections kept in an XML file. The constructor loads the
 * file into FEmpresas and shows it in a sortable grid; adding and removing work on FEmpresas, and
 * AtualizarGrade then rebuilds the grid from it. Each cell carries the position of its record,
 * which is how a selected row finds that record whatever the sort order. Saving happens in
 * btCancelaClick, before the base class closes the window.
 */
#include "framework/login/ui/frm_entrar_sistema_cadastro.h"

#include "framework/login/core/lista_bancos.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/app_info.h"
#include "platform/ui/dialogo_arquivo.h"
#include "platform/ui/teclas_formulario.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

TfrmEntrarSistemaCadastro::TfrmEntrarSistemaCadastro(const QString& arquivoEmpresas,
                                                     QWidget* parent)
    : TfrmBasicaBranco(parent) {
    setObjectName(QStringLiteral("frmEntrarSistemaCadastro"));
    setWindowTitle(QString::fromUtf8("Adicionar Conexões"));
    lbDescTela->setText(QString::fromUtf8("Adicionar Conexões"));
    // There is no separate confirm step, because the cancel button inherited from the base window
    // saves and closes.
    btConfirma->hide();
    resize(640, 460);

    auto* corpo = new QVBoxLayout(pnCorpo);
    corpo->setContentsMargins(10, 10, 10, 6);
    DBGrid1 = new QTableWidget(0, 4, pnCorpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("DESCRICAO"), QStringLiteral("SERVIDOR"),
                                        QStringLiteral("PORTA"), QStringLiteral("CAMINHO")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->verticalHeader()->hide();
    // The list's own order (by description) until a column title is clicked.
    DBGrid1->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // Turning sorting on sorts at once by the header's current indicator, so the indicator has to
    // be set first.
    DBGrid1->setSortingEnabled(true);
    corpo->addWidget(DBGrid1, 1);

    gbConfiguracao = new QGroupBox(QString::fromUtf8("Configuração"), pnCorpo);
    auto* g = new QGridLayout(gbConfiguracao);
    edtDescricao = new QLineEdit(gbConfiguracao);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->setMaxLength(50);
    edtServidor = new QLineEdit(QStringLiteral("Localhost"), gbConfiguracao);
    edtServidor->setObjectName(QStringLiteral("edtServidor"));
    edtServidor->setMaxLength(50);
    edtPorta = new QSpinBox(gbConfiguracao);
    edtPorta->setObjectName(QStringLiteral("edtPorta"));
    // The range must come before the value: a new spin box ends at 99 and would cut 3050 down to
    // that.
    edtPorta->setRange(1, 9999);
    edtPorta->setValue(3050);
    edtCaminho = new QLineEdit(gbConfiguracao);
    edtCaminho->setObjectName(QStringLiteral("edtCaminho"));
    edtCaminho->setMaxLength(250);
    // Paths keep their case: the file systems here tell "dados.fdb" from "DADOS.FDB".
    edtCaminho->setProperty(platform::ui::TFiltroTeclasFormulario::kPropriedadeSemConversao, true);
    edtServidor->setProperty(platform::ui::TFiltroTeclasFormulario::kPropriedadeSemConversao, true);
    btnProcurar = new QToolButton(gbConfiguracao);
    btnProcurar->setObjectName(QStringLiteral("btnProcurar"));
    btnProcurar->setText(QStringLiteral("..."));
    btnAdicionar = new QPushButton(QStringLiteral("Adicionar"), gbConfiguracao);
    btnAdicionar->setObjectName(QStringLiteral("btnAdicionar"));
    btnAdicionar->setToolTip(
        QString::fromUtf8("Incluir conexão\nInicia a inclusão de conexão na tela atual."));
    btnRemover = new QPushButton(QStringLiteral("Remover"), gbConfiguracao);
    btnRemover->setObjectName(QStringLiteral("btnRemover"));
    btnRemover->setToolTip(
        QString::fromUtf8("Remover conexão\nRemove da lista o registro de conexão selecionado."));
    // Otherwise Enter in one of the fields could click Adicionar or Remover.
    for (QPushButton* b : {btnAdicionar, btnRemover}) {
        b->setAutoDefault(false);
    }
    g->addWidget(new QLabel(QString::fromUtf8("Descrição"), gbConfiguracao), 0, 0);
    g->addWidget(edtDescricao, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Servidor"), gbConfiguracao), 1, 0);
    g->addWidget(edtServidor, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Porta"), gbConfiguracao), 1, 2);
    g->addWidget(edtPorta, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Caminho"), gbConfiguracao), 2, 0);
    auto* linhaCaminho = new QHBoxLayout;
    linhaCaminho->addWidget(edtCaminho, 1);
    linhaCaminho->addWidget(btnProcurar);
    g->addLayout(linhaCaminho, 2, 1, 1, 3);
    auto* linhaBotoes = new QHBoxLayout;
    linhaBotoes->addStretch(1);
    linhaBotoes->addWidget(btnAdicionar);
    linhaBotoes->addWidget(btnRemover);
    g->addLayout(linhaBotoes, 3, 0, 1, 4);
    corpo->addWidget(gbConfiguracao);

    connect(btnAdicionar, &QPushButton::clicked, this,
            &TfrmEntrarSistemaCadastro::btnAdicionarClick);
    connect(btnRemover, &QPushButton::clicked, this, &TfrmEntrarSistemaCadastro::btnRemoverClick);
    connect(btnProcurar, &QToolButton::clicked, this, &TfrmEntrarSistemaCadastro::btnProcurarClick);

    // The folder and the file name are joined without a separator, so PastaPrograma() has to end
    // with one.
    FEmpresas.Abrir(arquivoEmpresas.isEmpty() ? PastaPrograma() + kArquivoEmpresas
                                              : arquivoEmpresas);
    AtualizarGrade();
}

// Rebuilds the whole grid, because the positions stored in the cells are valid only until the list
// changes; it must run after each add or remove.
void TfrmEntrarSistemaCadastro::AtualizarGrade() {
    // With sorting on, a row would move as soon as its sorted cell is set. "Loja" placed in row 1
    // below "Matriz" would jump to row 0, and its server would then be written into the row of
    // "Matriz".
    DBGrid1->setSortingEnabled(false);
    DBGrid1->setRowCount(0);
    const auto& linhas = FEmpresas.Linhas();
    DBGrid1->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const TEmpresaEntrada& e = linhas[i];
        const QString valores[] = {e.DESCRICAO, e.SERVIDOR, QString::number(e.PORTA), e.CAMINHO};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(valores[c]);
            // The position in Linhas() travels with the item when the user sorts, unlike the row
            // number.
            item->setData(Qt::UserRole, i);
            if (c == 2) {
                // Stored as a number, the port sorts by value: 999 comes before 3050, while as
                // text "3050" would come first.
                item->setData(Qt::DisplayRole, e.PORTA);
            }
            DBGrid1->setItem(i, c, item);
        }
    }
    // This sorts again by the column last chosen, so a rebuild keeps the user's order.
    DBGrid1->setSortingEnabled(true);
    if (!linhas.isEmpty()) {
        // The first row as sorted, which need not be record 0 or the connection just added.
        DBGrid1->selectRow(0);
    }
}

// An empty message means the input is accepted. The description is not part of the check, so it
// may be left blank.
void TfrmEntrarSistemaCadastro::btnAdicionarClick() {
    const TValidacaoConexao v =
        ValidarNovaConexao(edtServidor->text(), edtPorta->value(), edtCaminho->text());
    if (!v.Mensagem.isEmpty()) {
        // The focus is set before the message, so the faulty field is ready for typing once the
        // box closes.
        switch (v.Campo) {
            case TCampoConexao::Servidor:
                edtServidor->setFocus();
                break;
            case TCampoConexao::Porta:
                edtPorta->setFocus();
                break;
            case TCampoConexao::Caminho:
                edtCaminho->setFocus();
                break;
            case TCampoConexao::Nenhum:
                break;
        }
        TMensagemControl::ShowErro(v.Mensagem);
        return;
    }
    // The fields are not cleared, so a similar connection can be added by changing just what
    // differs.
    FEmpresas.Adicionar(
        {edtDescricao->text(), edtServidor->text(), edtPorta->value(), edtCaminho->text()});
    AtualizarGrade();
}

void TfrmEntrarSistemaCadastro::btnRemoverClick() {
    const int linha = DBGrid1->currentRow();
    // An empty grid has no current row and reports -1, in which case there is nothing to ask
    // about.
    if (linha < 0 || !DBGrid1->item(linha, 0)) {
        return;
    }
    // The row must not be used as the record's position. If records 0 and 1 have ports 3050 and
    // 999 and the grid is sorted by port, row 0 shows record 1.
    const int indice = DBGrid1->item(linha, 0)->data(Qt::UserRole).toInt();
    const QString pergunta = QString::fromUtf8("Deseja EXCLUIR a configuração selecionada: ") +
                             QLatin1Char('"') + FEmpresas.Linhas().at(indice).DESCRICAO +
                             QStringLiteral("\"?");
    // Any answer but Yes keeps the record.
    if (TMensagemControl::ShowCaixa(pergunta, QStringLiteral("Remover"), MB_PERGUNTA_NAO_PADRAO) ==
        mrYes) {
        // Records behind the removed one move up by one, so the positions in the grid are stale
        // until it is rebuilt.
        FEmpresas.Remover(indice);
        AtualizarGrade();
    }
}

void TfrmEntrarSistemaCadastro::btnProcurarClick() {
    const QString arquivo = platform::ui::EscolherArquivoParaAbrir(
        this, QStringLiteral("Procurar arquivo"), edtCaminho->text(),
        QStringLiteral("Arquivos de dados Firebird (*.fdb)"));
    // An empty name means that no file was chosen; the path already typed is kept.
    if (!arquivo.isEmpty()) {
        edtCaminho->setText(arquivo);
    }
}

// Saves first and closes only if that worked. A failed save shows its message and leaves the
// window open with the list intact, so the user can try again. There is no way here to close and
// discard the changes; the save is made whether or not something was changed.
void TfrmEntrarSistemaCadastro::btCancelaClick() {
    try {
        FEmpresas.SalvarAlteracoes();
    } catch (const EEmpresasEntrada& e) {
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    TfrmBasicaBranco::btCancelaClick();
}

}  // namespace framework
