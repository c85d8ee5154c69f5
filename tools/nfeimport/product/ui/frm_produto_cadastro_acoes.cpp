// The product screen's behaviour: showing the row, the field rules, the pickers, the quick
// registers, the sub-lists, Confirmar and Cancelar.
#include "framework/messages/core/mensagem_control.h"
#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/texto.h"
#include "tools/nfeimport/dialogs/ui/buscas_fiscais.h"
#include "tools/nfeimport/dialogs/ui/frm_cadastros_rapidos.h"
#include "tools/nfeimport/product/store/cadastro_produto_importacao.h"
#include "tools/nfeimport/product/ui/frm_produto_cadastro.h"
#include "tools/nfeimport/product/ui/frm_produto_cadastro_apoio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace tools::nfeimport {

using framework::TMensagemControl;
using platform::base::Currency;
using products::TDetalheProduto;
namespace t = textos_produto_cadastro;
using namespace apoio_tela_produto;

namespace {

const QString S = QStringLiteral("S");
const QLocale& kLocal = Local();

// Compares both sides as text, so a numeric key in the row finds the text keys kept as item data.
// The first match wins. Without a match the index becomes -1 and the combo shows no choice instead
// of keeping the previous one.
void Selecionar(QComboBox* combo, const QVariant& valor) {
    int i = -1;
    for (int k = 0; k < combo->count() && i < 0; ++k)
        if (Texto(combo->itemData(k)) == Texto(valor))
            i = k;
    combo->setCurrentIndex(i);
}

}  // namespace

// Binds an edit to a column of the row: edits_ lets Exibir fill it, and editingFinished writes it
// back. A negative decimais marks plain text; 0 or more means the text is parsed with LerNumero
// and shown with that many decimals.
void TfrmProdutoCadastro::Ligar(QLineEdit* edit, const QString& campo, int decimais) {
    edits_.insert(edit, {campo, decimais});
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, campo, decimais] {
        // setText clears the modified mark, so only typed text is written. Merely passing through
        // a field that shows 1.23 for a stored 1.2345 must not replace the stored value with the
        // rounded one.
        if (exibindo_ || !edit->isModified())
            return;
        // Cleared before the write, so another editingFinished arriving meanwhile, for instance
        // from a loss of focus, finds nothing left to store.
        edit->setModified(false);
        Valor(campo, decimais < 0 ? QVariant(edit->text()) : LerNumero(edit->text()));
    });
}

void TfrmProdutoCadastro::Ligar(QComboBox* combo, const QString& campo) {
    combos_.insert(combo, campo);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, campo] {
        // Index -1 means that nothing is chosen, as after clear(), and must not reach the row as
        // an empty value.
        if (!exibindo_ && combo->currentIndex() >= 0)
            Valor(campo, combo->currentData());
    });
}

// The whole row is shown again after a write, not just this field, because captions, visible
// pages, decimals and price figures depend on other columns.
void TfrmProdutoCadastro::Valor(const QString& campo, const QVariant& valor) {
    cadastro_.DefinirValor(campo, valor);
    Exibir();
}

// Runs a rule that may refuse by throwing EErro. The row is shown before the message, so the
// controls behind the message box already hold the values that stand.
void TfrmProdutoCadastro::Recusar(const std::function<void()>& regra) {
    try {
        regra();
    } catch (const platform::base::EErro& e) {
        Exibir();
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    Exibir();
}

void TfrmProdutoCadastro::CarregarListas() {
    // Filling a list moves its choice: that is no change of the row.
    const bool antes = exibindo_;
    // Exibir, CarregarListas, CarregarSecoes and CarregarGrade all save the flag and put the saved
    // value back instead of false. They nest, and an inner call that ended with false would let
    // the outer one's remaining updates be taken for user input.
    exibindo_ = true;
    try {
        // The query must give the key first and the description second. With codigo the key is
        // part of the caption, so key 5102 with description "Venda" reads "5102 - Venda"; without
        // it only "Venda" appears. The key is stored as text in either case.
        const auto encher = [this](QComboBox* c, const char* sql, bool codigo) {
            // Read before clear() discards it. Selecionar looks it up again once the list is full,
            // and leaves no choice if that key no longer exists.
            const QVariant atual = c->currentData();
            c->clear();
            platform::db::Query q(*conexao_);
            q.Open(QString::fromLatin1(sql));
            for (; !q.Eof(); q.Next()) {
                const QString chave = Texto(q.Fields(0).Value());
                const QString descricao = Texto(q.Fields(1).Value());
                c->addItem(codigo ? chave + QStringLiteral(" - ") + descricao : descricao, chave);
            }
            q.Close();
            Selecionar(c, atual);
        };
        encher(cbDepartamento,
               "select DEP_IDDEPARTAMENTO, DEP_DESCRICAO from TBDEPARTAMENTO order by 2", false);
        encher(cbMarca, "select MAR_IDMARCA, MAR_DESCRICAO from TBMARCA order by MAR_DESCRICAO",
               false);
        encher(cbUnidade, "select UNI_IDUNIDADE, UNI_DESCRICAO from TBUNIDADE order by 1", true);
        encher(cbOrigem, "select CSTA_IDCSTA, CSTA_DESCRICAO from TBCSTA order by 1", true);
        encher(cbSituacao,
               "select SIT_IDSITTRIBUTARIA, SIT_DESCRICAO from TBSITTRIBUTARIA order by 1", true);
        encher(cbCST, "select CSTB_IDCSTB, CSTB_DESCRICAO from TBCSTB order by 1", true);
        encher(cbTipoItem, "select ID_TIPO_ITEM, DESCRICAO from TB_TIPO_ITEM order by 1", true);
        encher(cbCSOSN, "select ID_CSOSN, DESCRICAO from TB_CSOSN order by 1", true);
        encher(cbCFOP,
               "select CFOP_IDCFOP, CFOP_DESCRESUMIDA from VWCFOP where CFOP_IDCFOP >= 5000 and "
               "CFOP_DESCRESUMIDA is not null order by CFOP_DESCRESUMIDA",
               true);
        encher(cbCFOPDevolucao,
               "select CFOP_IDCFOP, CFOP_DESCRESUMIDA from VWCFOP where CFOP_IDCFOP < 5000 and "
               "CFOP_DESCRESUMIDA is not null order by CFOP_DESCRESUMIDA",
               true);
        // The figures of each setting: CST, rate, base and the revenue nature.
        const struct {
            // Both the row's column that holds the chosen setting and the outer key in
            // configuracoes_; Exibir uses it in these two roles.
            const char* campo;
            // Each query returns five columns in the same order. The IPI one fills the fifth with
            // a typed null, so the single loop below can read all three.
            const char* sql;
        } configuracoes[] = {
            {"PROD_CFG_IPI",
             "select ID, CST, PC_ALIQUOTA, PC_BC, cast(null as varchar(1)) from "
             "TB_CONFIG_IPI"},
            {"PROD_CFG_PIS",
             "select C.ID, C.CST, C.PC_ALIQUOTA, C.PC_BC, N.CODIGO || ' - ' || N.DESCRICAO from "
             "TB_CONFIG_PIS C left join TB_NATUREZA_RECEITA_PIS_COFINS N on N.ID_NATUREZA = "
             "C.ID_NATUREZA"},
            {"PROD_CFG_COFINS",
             "select C.ID, C.CST, C.PC_ALIQUOTA, C.PC_BC, N.CODIGO || ' - ' || N.DESCRICAO from "
             "TB_CONFIG_COFINS C left join TB_NATUREZA_RECEITA_PIS_COFINS N on N.ID_NATUREZA = "
             "C.ID_NATUREZA"}};
        for (const auto& c : configuracoes) {
            // operator[] creates the entry on the first load and finds it on later ones, hence the
            // clear() that drops settings since deleted. The four texts stored per key must stay
            // in the order of the captions in Exibir, which pairs them by position.
            QHash<QString, QStringList>& linhas = configuracoes_[QString::fromLatin1(c.campo)];
            linhas.clear();
            platform::db::Query q(*conexao_);
            q.Open(QString::fromLatin1(c.sql));
            for (; !q.Eof(); q.Next())
                linhas.insert(Texto(q.Fields(0).Value()),
                              {Texto(q.Fields(1).Value()),
                               Moeda(LerNumero(Texto(q.Fields(2).Value())).value<Currency>()),
                               Moeda(LerNumero(Texto(q.Fields(3).Value())).value<Currency>()),
                               Texto(q.Fields(4).Value())});
            q.Close();
        }
        encher(cbCfgIPI, "select ID, DESCRICAO from TB_CONFIG_IPI order by 1", true);
        encher(cbCfgPIS, "select ID, DESCRICAO from TB_CONFIG_PIS order by 1", true);
        encher(cbCfgCOFINS, "select ID, DESCRICAO from TB_CONFIG_COFINS order by 1", true);
        conexao_->Close();
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
    // Outside the try, so the sections are attempted even when one of the lists above failed. It
    // also reads the department from the row, not from the combo just filled.
    CarregarSecoes();
    exibindo_ = antes;
}

// Lists the sections of the department stored in the row, so PROD_IDDEPARTAMENTO has to be written
// before this call. A null department matches nothing in SQL and gives an empty list.
void TfrmProdutoCadastro::CarregarSecoes() {
    const bool antes = exibindo_;
    exibindo_ = true;
    cbSecao->clear();
    try {
        platform::db::Query q(*conexao_);
        q.Open(QStringLiteral("select SEC_IDSECAO, SEC_DESCRICAO from TBSECAO where "
                              "SEC_IDDEPARTAMENTO = ? order by SEC_DESCRICAO"),
               {cadastro_.Valor(QStringLiteral("PROD_IDDEPARTAMENTO"))});
        for (; !q.Eof(); q.Next())
            cbSecao->addItem(Texto(q.Fields(1).Value()), Texto(q.Fields(0).Value()));
        q.Close();
        conexao_->Close();
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
    // A section that belongs to another department is not in the list, so the combo shows no
    // choice. The row keeps its PROD_IDSECAO, since exibindo_ holds back the write.
    Selecionar(cbSecao, cadastro_.Valor(QStringLiteral("PROD_IDSECAO")));
    exibindo_ = antes;
}

// Rebuilds one sub-list from the session. Grid row i shows the detail row linhas[i], and the two
// numbers can differ: with linhas {0, 2} the second grid row shows detail row 2. AlterarCelula and
// RemoverLinha translate through the same list.
void TfrmProdutoCadastro::CarregarGrade(TDetalheProduto tipo) {
    QTableWidget* g = Grades.value(int(tipo));
    if (!g)
        return;
    const bool antes = exibindo_;
    exibindo_ = true;
    // The grid carries its column names as a property; position c in that list is grid column c.
    const QStringList campos = g->property("campos").toStringList();
    const QVector<int> linhas = cadastro_.Linhas(tipo);
    auto& tabela = cadastro_.Sessao().ObterDetalhe(tipo);
    g->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const int r = linhas.at(i);
        const products::TComponenteProduto comp = cadastro_.Sessao().Componente(tipo, r);
        for (int c = 0; c < campos.size(); ++c) {
            const QString& campo = campos.at(c);
            QString texto;
            // The four names tested below are worked out by the session and are no columns to
            // write back, so their cells lose the editable flag. Any other name is read directly
            // from the detail table.
            bool calculado = true;
            if (campo == QLatin1String("calcEstoqueAtual"))
                texto = kLocal.toString(cadastro_.Sessao().EstoqueGrade(r), 'f', 3);
            else if (campo == QLatin1String("lookupUnidade"))
                texto = comp.Unidade;
            else if (campo == QLatin1String("lookupValorCompra"))
                texto = Moeda(comp.Valor);
            else if (campo == QLatin1String("calculatedTotal"))
                texto = Moeda(comp.Total);
            else {
                calculado = false;
                const QVariant v = tabela.Value(r, campo);
                // The type held in the value decides the format: Currency is shown with 3
                // decimals, the rest as plain text.
                texto = v.metaType() == QMetaType::fromType<Currency>()
                            ? Moeda(v.value<Currency>(), 3)
                            : Texto(v);
            }
            auto* item = new QTableWidgetItem(texto);
            if (calculado)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            // The grid takes ownership of the item and deletes the one it replaces, so repeated
            // loads need no cleanup.
            g->setItem(i, c, item);
        }
    }
    if (QPushButton* b = Remover.value(int(tipo)))
        b->setEnabled(!linhas.isEmpty());
    exibindo_ = antes;
}

// Stores the text of one grid cell in its detail row. A row out of range or a refusal gives false
// without redrawing the grid, which leaves the cell's text to the caller; true means the value was
// stored and the screen shown again.
bool TfrmProdutoCadastro::AlterarCelula(TDetalheProduto tipo, int linha, const QString& campo,
                                        const QString& texto) {
    const QVector<int> linhas = cadastro_.Linhas(tipo);
    if (linha < 0 || linha >= linhas.size())
        return false;
    const int r = linhas.at(linha);
    try {
        // Runs before the write, so an error from this rule leaves COR as it was.
        if (tipo == TDetalheProduto::dpGrade && campo == QLatin1String("COR"))
            regras_.CorGrade(regras_.EstoqueAtual());
        const bool numero =
            campo == QLatin1String("QUANTIDADE") || campo == QLatin1String("EAN_MULTIPLICADOR");
        // Keys are stored as integers and an emptied cell as null, not 0: " 12 " becomes 12 and ""
        // becomes null. The prefix test covers each column whose name starts with ID_PRODUTO.
        const bool chave = campo.startsWith(QLatin1String("ID_PRODUTO")) ||
                           campo == QLatin1String("PRCF_IDFORNECEDOR");
        QVariant valor = texto.trimmed();
        if (numero)
            valor = LerNumero(texto);
        else if (chave)
            valor = texto.trimmed().isEmpty() ? QVariant() : QVariant(texto.trimmed().toInt());
        cadastro_.Sessao().DefinirValorDetalhe(tipo, r, campo, valor);
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowErro(e.Mensagem());
        return false;
    }
    Exibir();
    return true;
}

void TfrmProdutoCadastro::RemoverLinha(TDetalheProduto tipo) {
    QTableWidget* g = Grades.value(int(tipo));
    const QVector<int> linhas = cadastro_.Linhas(tipo);
    if (!g || linhas.isEmpty())
        return;
    // currentRow() is -1 while no cell is current, so the value is clamped: with 3 rows, -1 gives
    // 0 and 5 gives 2. The empty list was ruled out above, which keeps the upper bound at 0 or
    // more.
    const int atual = qBound(0, g->currentRow(), int(linhas.size()) - 1);
    const int r = linhas.at(atual);
    QString pergunta = t::kRemoverItem, titulo = t::kRemover;
    if (tipo == TDetalheProduto::dpCodigoBarras) {
        pergunta = t::kExcluirEan;
        titulo = t::kExcluir;
    } else if (tipo == TDetalheProduto::dpCodigoFornecedor ||
               tipo == TDetalheProduto::dpReferencia) {
        pergunta = t::kExcluirCodigo;
        titulo = t::kExcluir;
    }
    try {
        // Tested before the question, so nobody confirms a removal that is then refused. Any stock
        // other than zero blocks it, a negative one included.
        if (tipo == TDetalheProduto::dpGrade && cadastro_.Sessao().EstoqueGrade(r) != 0)
            throw platform::db::DbError(textos_tela_produto::kRemoverGradeComEstoque);
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    // The second button is the default, so a hasty Enter does not confirm. Any answer but mrYes
    // keeps the row.
    if (TMensagemControl::ShowConfirmacaoComTitulo(titulo, pergunta, framework::MB_DEFBUTTON2) !=
        framework::mrYes)
        return;
    // Takes the detail row r, not the grid row atual.
    cadastro_.Sessao().ExcluirLinha(tipo, r);
    Exibir();
}

// Enables the fields that depend on the tax situation. Exibir does not touch these states, so this
// has to run whenever the situation changes. With editando the row is shown again, so that
// anything the rule changed in it appears.
void TfrmProdutoCadastro::AplicarSituacao(bool editando) {
    const TEstadoSituacaoTributaria e = regras_.SituacaoTributaria(
        Texto(cadastro_.Valor(QStringLiteral("PROD_IDSITTRIBUTARIA"))), editando);
    edTipoServico->setEnabled(e.TipoServico);
    btTipoServico->setEnabled(e.TipoServico);
    edNCM->setEnabled(e.NCMCFOP);
    btNCM->setEnabled(e.NCMCFOP);
    cbCFOP->setEnabled(e.NCMCFOP);
    cbAliquota->setEnabled(e.Aliquota);
    if (editando)
        Exibir();
}

void TfrmProdutoCadastro::AtualizarFiguras() {
    const products::TResultadoFormacaoPreco r = cadastro_.Sessao().FormacaoPreco();
    const products::TResultadoFormacaoPreco* p = &r;
    // Paired by position with rotulos: a figure added, removed or moved here needs the same change
    // there and in the loop's count of 9. The captions are also the keys of Figuras, and one
    // without a label is skipped.
    const Currency figuras[] = {
        p->SugestaoVenda, p->CustoOperacional, p->PrecoMinimo,       p->CustoTotal, p->PIS,
        p->COFINS,        p->MargemReal,       p->CustoMaisImpostos, p->ICMS};
    const char* rotulos[] = {"Sugestão de Venda",
                             "Custo Operacional",
                             "Venda sem Lucro (PMZ)",
                             "Custo Total",
                             "PIS",
                             "COFINS",
                             "Margem Real",
                             "Custo mais impostos",
                             "ICMS"};
    for (int i = 0; i < 9; ++i)
        if (QLabel* l = Figuras.value(QString::fromUtf8(rotulos[i])))
            l->setText(Moeda(figuras[i]));
    lbValorComImposto->setText(Moeda(r.CustoMaisImpostos));
}

// Brings every control into line with the row and is called after each change. It runs with
// exibindo_ set, because filling the controls emits the same signals as a user's input, which
// would write back and call this again.
void TfrmProdutoCadastro::Exibir() {
    const bool antes = exibindo_;
    exibindo_ = true;
    const auto v = [this](const char* campo) {
        return cadastro_.Valor(QString::fromLatin1(campo));
    };
    const bool tresDecimais = Texto(v("PROD_UTILIZA3DECIMAIS")) == S;
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) {
        const QVariant valor = cadastro_.Valor(it.value().first);
        int decimais = it.value().second;
        // These two prices ignore the decimals given to Ligar and follow the product's flag: 12.5
        // is shown with three decimals when PROD_UTILIZA3DECIMAIS is "S", otherwise with two.
        if (it.value().first == QLatin1String("PROD_VLRCOMPRA") ||
            it.value().first == QLatin1String("PROD_VLRUNITARIO"))
            decimais = tresDecimais ? 3 : 2;
        // A null is passed to Texto even in a numeric field, so it is not formatted as a number.
        it.key()->setText(decimais < 0 || valor.isNull()
                              ? Texto(valor)
                              : kLocal.toString(Numero(valor), 'f', decimais));
    }
    for (auto it = combos_.cbegin(); it != combos_.cend(); ++it)
        Selecionar(it.key(), cadastro_.Valor(it.value()));
    // Replaced only when different, because setPlainText moves the cursor to the start and drops
    // the undo history.
    for (auto it = memos_.cbegin(); it != memos_.cend(); ++it)
        if (it.key()->toPlainText() != Texto(cadastro_.Valor(it.value())))
            it.key()->setPlainText(Texto(cadastro_.Valor(it.value())));
    // A null date turns into an invalid QDateTime, whose text is empty.
    for (auto it = datas_.cbegin(); it != datas_.cend(); ++it)
        it.key()->setText(
            cadastro_.Valor(it.value()).toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    for (auto it = configuracoes_.cbegin(); it != configuracoes_.cend(); ++it) {
        // An unset or unknown key gives an empty list, and value(i) then gives empty texts, which
        // clears the figures of the previous choice. The labels are keyed by column and caption,
        // as in "PROD_CFG_IPI_CST".
        const QStringList figuras = it.value().value(Texto(cadastro_.Valor(it.key())));
        const char* rotulos[] = {"CST", "Alíquota", "Base de cálculo", "Natureza da Receita"};
        for (int i = 0; i < 4; ++i)
            if (QLabel* l = Configuracoes.value(it.key() + QStringLiteral("_") +
                                                QString::fromUtf8(rotulos[i])))
                l->setText(figuras.value(i));
    }
    Selecionar(cbSituacao, v("PROD_IDSITTRIBUTARIA"));
    // A description still being typed has not reached the row yet, so a redraw caused by something
    // else must not overwrite it.
    if (!edDescricao->hasFocus() || !edDescricao->isModified())
        edDescricao->setText(Texto(v("PROD_DESCRICAO")));
    edTipoServico->setText(Texto(v("PROD_IDTIPOSERVICO")));
    edNCM->setText(Texto(v("PROD_CODNCM")));
    edCEST->setText(Texto(v("PROD_CEST")));
    // Set as text instead of choosing an item, so a rate that is not in the list can still be
    // shown.
    cbAliquota->setEditText(Texto(v("PROD_ICMS")).isEmpty()
                                ? QString()
                                : kLocal.toString(Numero(v("PROD_ICMS")), 'f', 2));
    for (auto it = Marcas.cbegin(); it != Marcas.cend(); ++it) {
        const QString valor = Texto(cadastro_.Valor(it.key()));
        // PROD_IPPT is checked by "P"; the other flags are checked by "S", and any other value
        // unchecks them.
        it.value()->setChecked(it.key() == QLatin1String("PROD_IPPT") ? valor == QLatin1String("P")
                                                                      : valor == S);
    }
    const bool balanca = Texto(v("PROD_BALANCA")) == S;
    // Used without a null test, so the screen's construction must have put PROD_PESADO in Marcas.
    Marcas.value(QStringLiteral("PROD_PESADO"))->setEnabled(balanca);
    const bool producao = Texto(v("PROD_IPPT")) == QLatin1String("P");
    lbVlrCompra->setText(producao ? t::kValorProducao : t::kValorCompra);
    // PROD_DESMEMBRAVEL has two meaningful values: "D" locks the sale price here, while "S" shows
    // the dismemberment page below.
    edVlrVenda->setEnabled(Texto(v("PROD_DESMEMBRAVEL")) != QLatin1String("D"));
    // Hides the tab instead of removing it, so the page keeps its place and its widgets. An
    // unknown caption gives index -1 and is ignored.
    const auto mostrar = [this](const char* pagina, bool visivel) {
        const int i = pcDados->indexOf(Paginas.value(QString::fromUtf8(pagina)));
        if (i >= 0)
            pcDados->setTabVisible(i, visivel);
    };
    mostrar("Receita para Produção", producao);
    mostrar("Kit de Produtos", Texto(v("PROD_PERMITE_KIT")) == S);
    mostrar("Receita para Desmembramento", Texto(v("PROD_DESMEMBRAVEL")) == S);
    mostrar("Balança", balanca);
    lbEstoqueAtual->setText(kLocal.toString(regras_.EstoqueAtual(), 'f', 3));
    // Relies on the detail types being numbered from 0 without gaps. Types that have no grid
    // return at once.
    for (int tipo = 0; tipo < products::kDetalhesProduto; ++tipo)
        CarregarGrade(TDetalheProduto(tipo));
    // The recipe's total is the purchase value of an own production.
    if (producao && !cadastro_.Linhas(TDetalheProduto::dpReceita).isEmpty()) {
        regras_.TotalReceita();
        // The loop over edits_ ran before the recipe was totalled, so the field is filled again
        // from the row.
        edVlrCompra->setText(
            kLocal.toString(Numero(v("PROD_VLRCOMPRA")), 'f', tresDecimais ? 3 : 2));
    }
    // Comes after the recipe's total, so that the cost with taxes, and then the figures, rest on
    // the final purchase value.
    regras_.CustoMaisImpostos();
    AtualizarFiguras();
    exibindo_ = antes;
}

// The base runs first, so the states set here are the ones that stand. The average cost is read
// here and not in Exibir, so it is refreshed only when the screen is shown.
void TfrmProdutoCadastro::showEvent(QShowEvent* evento) {
    TfrmBasicaCadastro::showEvent(evento);
    btConfirma->setEnabled(true);
    lbCustoMedio->setText(Moeda(regras_.CustoMedio()));
    AplicarSituacao(false);
    pcPrincipal->setCurrentIndex(0);
    pcDados->setCurrentIndex(0);
    edDescricao->setFocus();
}

void TfrmProdutoCadastro::NovoDepartamento() {
    TfrmDepartamentoCadastro f(*conexao_, this, true, true);
    if (f.exec() != QDialog::Accepted)
        return;
    // Written before the lists are reloaded: CarregarSecoes filters by the row's department.
    // CarregarListas restores the old choice in the combo, and the Exibir after it selects the new
    // department.
    cadastro_.DefinirValor(QStringLiteral("PROD_IDDEPARTAMENTO"), f.Retorno().toInt());
    CarregarListas();
    Exibir();
}

void TfrmProdutoCadastro::NovaSecao() {
    TfrmSecaoCadastro f(*conexao_, this, true, true,
                        cadastro_.Valor(QStringLiteral("PROD_IDDEPARTAMENTO")).toInt());
    if (f.exec() != QDialog::Accepted)
        return;
    // The dialog starts from the row's department but returns its own, so both keys are stored.
    // With the section alone, one registered under another department would be missing from the
    // reloaded list.
    cadastro_.DefinirValor(QStringLiteral("PROD_IDDEPARTAMENTO"), f.Departamento());
    cadastro_.DefinirValor(QStringLiteral("PROD_IDSECAO"), f.Retorno().toInt());
    CarregarListas();
    Exibir();
}

void TfrmProdutoCadastro::NovaMarca() {
    TfrmMarcaCadastro f(*conexao_, this, true, true);
    if (f.exec() != QDialog::Accepted)
        return;
    cadastro_.DefinirValor(QStringLiteral("PROD_IDMARCA"), f.Retorno().toInt());
    CarregarListas();
    Exibir();
}

void TfrmProdutoCadastro::BuscarTipoServico() {
    // The qualified name reaches the free function; a plain BuscarTipoServico would find this
    // method. A null result means nothing was picked and leaves the row untouched.
    const QVariant tipo = tools::nfeimport::BuscarTipoServico(definicao_, this);
    if (tipo.isNull())
        return;
    cadastro_.DefinirValor(QStringLiteral("PROD_IDTIPOSERVICO"), tipo.toInt());
    Exibir();
    edTipoServico->setFocus();
}

void TfrmProdutoCadastro::BuscarNCM() {
    const QString ncm = tools::nfeimport::BuscarNCM(definicao_, this).trimmed();
    if (ncm.isEmpty())
        return;
    cadastro_.DefinirValor(QStringLiteral("PROD_CODNCM"), ncm);
    Exibir();
}

void TfrmProdutoCadastro::BuscarCEST() {
    BuscarCest(
        definicao_,
        [this](const QVariant& valor) {
            // Only the digits are stored, so "28.038.00" becomes "2803800". A result without
            // digits keeps the present CEST, yet the screen is still refreshed and the focus
            // returned.
            const QString digitos = platform::fxutil::SomenteNumeros(valor.toString());
            if (!digitos.isEmpty())
                cadastro_.DefinirValor(QStringLiteral("PROD_CEST"), digitos);
            Exibir();
            edCEST->setFocus();
        },
        this);
}

void TfrmProdutoCadastro::BuscarNaInternet() {
    // Takes the text in the field, not the row's value, so a description still being typed can be
    // searched. Without an address or an opener the button does nothing.
    const QString endereco = EnderecoBuscaProduto(enderecoBusca_, edDescricao->text());
    if (endereco.isEmpty() || !AbrirEndereco)
        return;
    try {
        AbrirEndereco(endereco);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

bool TfrmProdutoCadastro::FormKeyDown(QKeyEvent& tecla) {
    // In the grade's grid Enter stays with the grid.
    QTableWidget* grade = Grades.value(int(TDetalheProduto::dpGrade));
    // While a cell is being edited the focus is on its editor, a child of the grid, hence the
    // ancestor test besides the direct comparison.
    if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) && grade &&
        (focusWidget() == grade || grade->isAncestorOf(focusWidget())))
        return false;
    return TfrmBasicaCadastro::FormKeyDown(tecla);
}

bool TfrmProdutoCadastro::eventFilter(QObject* objeto, QEvent* evento) {
    auto* g = qobject_cast<QTableWidget*>(objeto);
    // Skipped while the screen is being filled, so that focus or key events arriving then cannot
    // add rows.
    if (g && !exibindo_) {
        const auto tipo = TDetalheProduto(g->property("tipo").toInt());
        const bool vazia = cadastro_.Linhas(tipo).isEmpty();
        // Entering an empty list of barcodes or supplier codes starts its first row; the
        // arrow down on the last row adds one.
        const bool entrada = evento->type() == QEvent::FocusIn && vazia &&
                             (tipo == TDetalheProduto::dpCodigoBarras ||
                              tipo == TDetalheProduto::dpCodigoFornecedor);
        // The event type is tested first because the cast to QKeyEvent is valid only for key
        // events. With 3 rows the arrow counts only on grid row 2; the dpDesmembramento list never
        // grows this way.
        const bool seta = evento->type() == QEvent::KeyPress &&
                          static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Down &&
                          (vazia || g->currentRow() == g->rowCount() - 1) &&
                          tipo != TDetalheProduto::dpDesmembramento;
        if (entrada || seta) {
            cadastro_.NovaLinha(tipo);
            Exibir();
            // Exibir has rebuilt the grid by now, so rowCount() includes the new row, which is
            // taken to be the last.
            g->setCurrentCell(g->rowCount() - 1, 0);
            // The arrow is consumed, as the move to the new row is already done. A focus event
            // returns false and goes on to the grid, which needs it to take the focus.
            return seta;
        }
    }
    return TfrmBasicaCadastro::eventFilter(objeto, evento);
}

int TfrmProdutoCadastro::Gravar() {
    return 0;  // Confirmar saves through the registration
}

void TfrmProdutoCadastro::btConfirmaClick() {
    if (TMensagemControl::ShowConfirmacao(textos_cadastro_produto::kConfirmarGravacao) !=
        framework::mrYes)
        return;
    pcPrincipal->setCurrentIndex(0);
    pcDados->setCurrentIndex(0);
    // Moving the focus makes an edit that held it finish, which writes its typed text to the row
    // before Confirmar reads it.
    edDescricao->setFocus();
    QString mensagem;
    try {
        // There are two ways to fail, and both leave the screen open for correction. A false
        // return brings its reason in mensagem and the row is shown again; an EErro only shows its
        // message.
        if (!cadastro_.Confirmar(mensagem)) {
            Exibir();
            TMensagemControl::ShowErro(mensagem);
            return;
        }
    } catch (const platform::base::EErro& e) {
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    // Set before closing, so the new key is in place when exec() returns to the caller.
    FRetorno = cadastro_.Retorno().IdProduto;
    FecharCom(QDialog::Accepted);
}

void TfrmProdutoCadastro::btCancelaClick() {
    // The registration is cancelled before the dialog closes, while the screen still holds its
    // reference.
    cadastro_.Cancelar();
    FecharCom(QDialog::Rejected);
}

}  // namespace tools::nfeimport
