/*
 * Edits a product's nutrition table and shows its daily values while the user types. The
 * constructor builds one editor per field and stores it in FEditores by field number; Carregar
 * then fills the code lists, keeps the stored table in FOriginal and displays it. A change in an
 * editor goes through Alterado, which marks the draft as edited and refreshes the percentages and
 * buttons. Rascunho turns the editors back into data, and Gravar hands that draft, together with
 * FOriginal, to the write. FCarregando keeps the filling of editors from counting as typing.
 */
#include "products/product/ui/frm_produto_info_nutricional.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace products {

using framework::TConfirmacaoCadastro;
using framework::TMensagemControl;
using platform::base::Currency;
using C = TCampoNutricional;

namespace {

// ",#0": a whole number with thousands separated by dots (half away from zero).
QString TextoInteiro(Currency Valor) {
    QString texto = Valor.ToString(0);
    // The sign is set aside so that only digits are grouped; otherwise -100 would come out as
    // "-.100".
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    if (negativo)
        texto.remove(0, 1);
    // Going from right to left keeps the remaining positions valid after an insertion: 1234567
    // becomes 1234.567 at i = 4, then 1.234.567 at i = 1. The test i > 0 stops a dot from being
    // put before 100.
    for (int i = int(texto.size()) - 3; i > 0; i -= 3)
        texto.insert(i, QLatin1Char('.'));
    return negativo ? QLatin1Char('-') + texto : texto;
}

// ",0.###": up to three decimals, without trailing zeros.
QString TextoTresDecimais(Currency Valor) {
    QString texto = Valor.ToString(3);
    // The decimal comma stops this loop, so zeros of the whole part survive: "100,000" shrinks to
    // "100," and then to "100", while "1,500" ends as "1,5".
    while (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    if (texto.endsWith(QLatin1Char(',')))
        texto.chop(1);
    return texto;
}

// Decides which fields have a QComboBox; the others have a QLineEdit. The static_casts on Editor()
// rely on this same test, so the constructor and the methods that read or fill editors must keep
// using it.
bool EhLista(C Campo) {
    return Campo == C::ntUnidadePorcao || Campo == C::ntParteDecimal || Campo == C::ntMedidaCaseira;
}

}  // namespace

// Only builds the widgets. The code lists stay empty and the buttons keep their initial state
// until Carregar runs.
TfrmProdutoInfoNutricional::TfrmProdutoInfoNutricional(int Produto, const QString& Descricao,
                                                       QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaBranco(parent),
      FCodigoProduto(Produto),
      FDefinicao(Definicao),
      FPersistencia(Definicao) {
    setObjectName(QStringLiteral("frmProdutoInfoNutricional"));
    setWindowTitle(kTituloInfoNutricional);
    lbDescTela->setText(kTituloInfoNutricional);
    auto* corpo = new QVBoxLayout(pnCorpo);
    // The code is padded to six digits, so 42 shows as 000042. The description is inserted last,
    // so a percent sequence inside it is not taken for a placeholder.
    lbProduto = new QLabel(QStringLiteral("%1 - %2").arg(Produto, 6, 10, QChar('0')).arg(Descricao),
                           pnCorpo);
    lbProduto->setObjectName(QStringLiteral("lbProduto"));
    corpo->addWidget(lbProduto);
    auto* g = new QGridLayout;
    corpo->addLayout(g);

    // Creates a field's editor, connects it to Alterado and registers it in FEditores. Exibir and
    // Rascunho go through all kCamposNutricionais entries without a null check, so a new field
    // needs a call to this too.
    const auto linha = [this](C campo, const char* nome) {
        QWidget* w = nullptr;
        if (EhLista(campo)) {
            auto* cb = new QComboBox(pnCorpo);
            cb->setMinimumContentsLength(16);
            connect(cb, &QComboBox::currentIndexChanged, this, [this, campo] { Alterado(campo); });
            w = cb;
        } else {
            auto* ed = new QLineEdit(pnCorpo);
            if (campo != C::ntObservacao) {
                ed->setAlignment(Qt::AlignRight);
                ed->setMaximumWidth(110);
                // Whole-number fields are limited to 0 to 999999 while typing; decimal fields have
                // no validator and are converted by NormalizarValorNutricional in Rascunho.
                if (TipoCampoNutricional(campo) == TTipoCampoNutricional::tcInteiro)
                    ed->setValidator(new QIntValidator(0, 999999, ed));
            } else {
                ed->setMaxLength(100);
            }
            connect(ed, &QLineEdit::textChanged, this, [this, campo] { Alterado(campo); });
            w = ed;
        }
        w->setObjectName(QString::fromLatin1(nome));
        FEditores[int(campo)] = w;
        return w;
    };
    const auto rotulo = [this](const QString& texto) { return new QLabel(texto, pnCorpo); };

    int r = 0;
    g->addWidget(rotulo(QString::fromUtf8("Porção de")), r, 0);
    g->addWidget(linha(C::ntPorcao, "edPorcao"), r, 1);
    g->addWidget(linha(C::ntUnidadePorcao, "cbUnidadePorcao"), r, 2, 1, 2);
    ++r;
    g->addWidget(rotulo(QStringLiteral("Medida caseira")), r, 0);
    g->addWidget(linha(C::ntParteInteira, "edParteInteira"), r, 1);
    g->addWidget(linha(C::ntParteDecimal, "cbParteDecimal"), r, 2);
    g->addWidget(linha(C::ntMedidaCaseira, "cbMedidaCaseira"), r, 3);
    ++r;
    auto* vd = rotulo(QStringLiteral("%VD *"));
    vd->setAlignment(Qt::AlignRight);
    g->addWidget(vd, r, 4);
    g->addWidget(rotulo(QString::fromUtf8("Valores de referência:")), r, 5);
    ++r;
    // One grid row per nutrient, in screen order. Legends and references may hold accents and are
    // read as UTF-8; the units are plain ASCII.
    const struct {
        C campo;
        const char* nome;
        const char* legenda;
        const char* unidade;
        const char* referencia;
    } nutrientes[] = {
        {C::ntEnergia, "edEnergia", "Valor energético", "kcal", "2000 kcal ou 8400 kJ"},
        {C::ntCarboidrato, "edCarboidrato", "Carboidratos", "gramas", "300 gramas"},
        {C::ntProteina, "edProteina", "Proteínas", "gramas", "75 gramas"},
        {C::ntGorduraTotal, "edGorduraTotal", "Gorduras Totais", "gramas", "55 gramas"},
        {C::ntGorduraSaturada, "edGorduraSaturada", "Gorduras Saturadas", "gramas", "22 gramas"},
        {C::ntGorduraTrans, "edGorduraTrans", "Gorduras Trans", "gramas",
         "não possui valores aceitáveis"},
        {C::ntFibra, "edFibra", "Fibra Alimentar", "gramas", "25 gramas"},
        {C::ntSodio, "edSodio", "Sódio", "miligramas", "2400 miligramas"},
    };
    for (const auto& n : nutrientes) {
        g->addWidget(rotulo(QString::fromUtf8(n.legenda)), r, 0);
        g->addWidget(linha(n.campo, n.nome), r, 1);
        g->addWidget(rotulo(QString::fromLatin1(n.unidade)), r, 2);
        if (n.campo == C::ntEnergia) {
            lbEnergiaKJ = rotulo(QStringLiteral("0 kJ"));
            lbEnergiaKJ->setObjectName(QStringLiteral("lbEnergiaKJ"));
            g->addWidget(lbEnergiaKJ, r, 3);
        }
        // Trans fat has no reference amount, so its entry in FValoresDiarios stays null and
        // CalcularValoresDiarios must not write to it.
        if (n.campo != C::ntGorduraTrans) {
            auto* l = rotulo(QStringLiteral("0 %"));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setMinimumWidth(60);
            FValoresDiarios[int(n.campo)] = l;
            g->addWidget(l, r, 4);
        }
        g->addWidget(rotulo(QString::fromUtf8(n.referencia)), r, 5);
        ++r;
    }
    g->addWidget(rotulo(QString::fromUtf8("Observação ")), r, 0);
    g->addWidget(linha(C::ntObservacao, "edObservacao"), r, 1, 1, 5);
    ++r;
    auto* nota = rotulo(kNotaValoresDiarios);
    nota->setWordWrap(true);
    nota->setMaximumWidth(720);
    corpo->addWidget(nota);

    btRemover = new QPushButton(QStringLiteral("Remover"), pnBotoes);
    btRemover->setObjectName(QStringLiteral("btRemover"));
    btRemover->setAutoDefault(false);
    // Index 0 puts the button ahead of those the base form already placed in the bar.
    if (auto* barra = qobject_cast<QBoxLayout*>(pnBotoes->layout()))
        barra->insertWidget(0, btRemover);
    connect(btRemover, &QPushButton::clicked, this, [this] {
        // Any reply other than Yes leaves the table untouched.
        if (TMensagemControl::ShowCaixa(kPerguntaRemoverNutricional, QStringLiteral("Remover"),
                                        framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
            return;
        Gravar(true);
    });
}

TfrmProdutoInfoNutricional::~TfrmProdutoInfoNutricional() = default;

bool TfrmProdutoInfoNutricional::ShowInfoNutricional(QWidget* Dono, int Produto,
                                                     const QString& Descricao) {
    TfrmProdutoInfoNutricional d(Produto, Descricao, Dono);
    // After a failed read the dialog is never shown, and the caller gets the same false as for a
    // cancelled one.
    if (!d.Carregar())
        return false;
    return d.exec() == QDialog::Accepted;
}

bool TfrmProdutoInfoNutricional::Carregar() {
    // Clearing and filling the combo boxes emits currentIndexChanged. With this flag set Alterado
    // ignores it; otherwise merely opening the dialog would mark the table as edited.
    FCarregando = true;
    try {
        auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
        const struct {
            C campo;
            const char* sql;
        } tabelas[] = {
            {C::ntUnidadePorcao, "select ID_PORCAO, DESCRICAO from TB_NUTR_PORCAO order by 1"},
            {C::ntParteDecimal,
             "select ID_PARTEDECIMAL, DESCRICAO from TB_NUTR_PARTEDECIMAL order by 1"},
            {C::ntMedidaCaseira, "select ID_MEDIDA, DESCRICAO from TB_NUTR_MEDIDA order by 1"},
        };
        for (const auto& t : tabelas) {
            auto* cb = static_cast<QComboBox*>(Editor(t.campo));
            // Emptied first, so that a second load does not duplicate the entries.
            cb->clear();
            platform::db::Query q(*conexao);
            q.Open(QString::fromLatin1(t.sql));
            while (!q.Eof()) {
                // The description is what the user sees; the code travels as item data, which
                // DefinirValor searches and Rascunho returns.
                cb->addItem(q.Fields(1).AsString().trimmed(), q.Fields(0).AsInteger());
                q.Next();
            }
            q.Close();
        }
        // Kept as read, since Gravar passes it along for the comparison with the stored table.
        FOriginal = FPersistencia.Carregar(FCodigoProduto);
    } catch (const std::exception& e) {
        // Must be reset before AtualizarBotoes, which disables both buttons while a load is in
        // progress.
        FCarregando = false;
        AtualizarBotoes();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
    Exibir(FOriginal.Dados);
    // A stored table starts unchanged; a new one is being inserted.
    FEditando = !FOriginal.Existe;
    FCarregando = false;
    // The signals were ignored during the load, so the percentages have to be computed explicitly
    // here.
    CalcularValoresDiarios();
    AtualizarBotoes();
    return true;
}

void TfrmProdutoInfoNutricional::Exibir(const TDadosNutricionais& Dados) {
    // The cast needs the enumerators to run from 0 without gaps, matching the indexes of the
    // arrays.
    for (int i = 0; i < kCamposNutricionais; ++i)
        DefinirValor(C(i), Dados[i]);
}

void TfrmProdutoInfoNutricional::DefinirValor(TCampoNutricional Campo, const QVariant& Valor) {
    const QVariant v = NormalizarValorNutricional(Campo, Valor);
    if (EhLista(Campo)) {
        auto* cb = static_cast<QComboBox*>(Editor(Campo));
        // Index -1 shows no choice. findData also returns -1 for a code that is not in the list,
        // so such a value appears blank.
        cb->setCurrentIndex(v.isNull() ? -1 : cb->findData(v.toInt()));
        return;
    }
    auto* ed = static_cast<QLineEdit*>(Editor(Campo));
    if (v.isNull())
        ed->clear();
    else if (TipoCampoNutricional(Campo) == TTipoCampoNutricional::tcValor)
        ed->setText(TextoTresDecimais(v.value<Currency>()));
    else
        ed->setText(v.toString());
}

TDadosNutricionais TfrmProdutoInfoNutricional::Rascunho() const {
    // Fields left blank or without a choice are not assigned, which keeps "not informed" apart
    // from a typed zero.
    TDadosNutricionais d;
    for (int i = 0; i < kCamposNutricionais; ++i) {
        const C campo = C(i);
        if (EhLista(campo)) {
            auto* cb = static_cast<QComboBox*>(Editor(campo));
            if (cb->currentIndex() >= 0)
                d[i] = cb->currentData().toInt();
            continue;
        }
        const QString texto = static_cast<QLineEdit*>(Editor(campo))->text();
        // The note is kept exactly as typed, spaces included, whereas numbers are trimmed and a
        // field of spaces counts as blank.
        if (campo == C::ntObservacao) {
            if (!texto.isEmpty())
                d[i] = texto;
        } else if (!texto.trimmed().isEmpty()) {
            d[i] = NormalizarValorNutricional(campo, texto.trimmed());
        }
    }
    return d;
}

void TfrmProdutoInfoNutricional::Alterado(TCampoNutricional Campo) {
    if (FCarregando)
        return;
    FEditando = true;
    // The range test depends on the nutrients being consecutive in the enum, from energy to
    // sodium. Portion fields and the note do not trigger a recalculation.
    if (Campo >= C::ntEnergia && Campo <= C::ntSodio)
        CalcularValoresDiarios();
    AtualizarBotoes();
}

void TfrmProdutoInfoNutricional::CalcularValoresDiarios() {
    // The qualifier is needed because this method hides the free function of the same name;
    // without it the call would not find the one taking a draft. The values come from the screen,
    // so unsaved typing counts.
    const TValoresDiarios v = products::CalcularValoresDiarios(Rascunho());
    lbEnergiaKJ->setText(TextoInteiro(v.EnergiaKJ) + QStringLiteral(" kJ"));
    const auto por = [this](C campo, Currency valor) {
        FValoresDiarios[int(campo)]->setText(TextoInteiro(valor) + QStringLiteral(" %"));
    };
    por(C::ntEnergia, v.Energia);
    por(C::ntCarboidrato, v.Carboidrato);
    por(C::ntProteina, v.Proteina);
    por(C::ntGorduraTotal, v.GorduraTotal);
    por(C::ntGorduraSaturada, v.GorduraSaturada);
    por(C::ntFibra, v.Fibra);
    por(C::ntSodio, v.Sodio);
}

void TfrmProdutoInfoNutricional::AtualizarBotoes() {
    // For a stored table just loaded, Confirm is off and Remover on; for a new one it is the
    // reverse. A load in progress or an undetermined write turns both off.
    const bool livre = !FCarregando && !FGravacaoIndeterminada;
    btConfirma->setEnabled(livre && FEditando);
    btRemover->setEnabled(livre && FOriginal.Existe);
}

void TfrmProdutoInfoNutricional::btConfirmaClick() {
    Gravar(false);
}

void TfrmProdutoInfoNutricional::Gravar(bool Excluir) {
    // Checked here as well as in the buttons, so a call that reaches Gravar another way cannot
    // write again.
    if (FGravacaoIndeterminada) {
        TMensagemControl::ShowErro(mensagens_nutricional::kReabraTela);
        return;
    }
    QString mensagem;
    // The draft is passed for a removal too; Excluir tells the two operations apart. The text to
    // show on failure comes back in mensagem.
    const TConfirmacaoCadastro r = GravarInformacaoNutricional(
        FPersistencia, FCodigoProduto, FOriginal, Excluir, Rascunho(), mensagem);
    if (r == TConfirmacaoCadastro::ccConfirmada) {
        // Accepted is what makes ShowInfoNutricional return true.
        FecharCom(QDialog::Accepted);
        return;
    }
    if (r == TConfirmacaoCadastro::ccIndeterminada) {
        // Nothing in this class clears the flag again, not even Carregar, so only a new dialog can
        // write. With other failures the dialog stays open, the typed values remain and the user
        // may try again.
        FGravacaoIndeterminada = true;
        AtualizarBotoes();
    }
    TMensagemControl::ShowErro(mensagem);
}

}  // namespace products
