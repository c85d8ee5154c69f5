// The settlement's rules: every invalid item in order, the selection text, the apportioned
// shares and the checks before the writer.
#include "finance/settlement/core/baixa_titulos.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

using C = TCampoInvalidoBaixa;
using platform::base::Currency;

// The parse result is dereferenced without a check, so a literal must be text that Currency::Parse
// accepts.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// The baseline every other request starts from: it passes all checks as it stands, with Diferenca
// zero and no remainder title asked for, so a test that changes one field sees the effect of that
// field alone.
TBaixaTitulos Valida() {
    TBaixaTitulos b;
    b.Receber = true;
    b.Titulos = {1};
    b.ValorTotal = M("100");
    b.Valor = M("100");
    b.DataPagamento = QDateTime(QDate(2027, 1, 5), QTime(0, 0));
    b.Natureza = 3;
    b.Historico = "RECEBIDO";
    return b;
}

TEST(BaixaRegrasTest, EveryInvalidItemInOrder) {
    EXPECT_TRUE(ValidarDadosBaixa(Valida()).isEmpty());
    TBaixaTitulos b;
    b.Receber = true;
    b.ContaObrigatoria = true;
    b.Historico = "   ";
    // A history of blanks counts as missing, and the account is demanded because ContaObrigatoria
    // is set while ContaBanco is still 0. cibExcesso is absent, since Diferenca is zero.
    EXPECT_EQ(ValidarDadosBaixa(b), (QVector<C>{C::cibTotal, C::cibValor, C::cibData,
                                                C::cibNatureza, C::cibHistorico, C::cibConta}));
    b = Valida();
    // Total and amount paid both stay at 100, so the excess can only come from the Diferenca field
    // itself and not from a fresh subtraction.
    b.Diferenca = M("0.01");
    EXPECT_EQ(ValidarDadosBaixa(b), QVector<C>{C::cibExcesso});
    b.Receber = false;  // a payment may exceed the total
    EXPECT_TRUE(ValidarDadosBaixa(b).isEmpty());
    EXPECT_EQ(MensagemCampoInvalidoBaixa(C::cibHistorico),
              QString::fromUtf8("Informe o histórico."));
    EXPECT_EQ(MensagemCampoInvalidoBaixa(C::cibConta),
              QString::fromUtf8("Selecione a conta de banco."));
}

TEST(BaixaRegrasTest, SelectionText) {
    struct Caso {
        const char* texto;
        QVector<std::int64_t> codigos;
        bool falha;
    };
    // An empty text is a valid empty selection, but a comma with nothing after it leaves an empty
    // piece and is refused. Blanks around a code are ignored.
    for (const Caso& c :
         {Caso{"5, 7", {5, 7}, false}, Caso{"  12,15,31 ", {12, 15, 31}, false},
          Caso{"", {}, false}, Caso{"5,,7", {}, true}, Caso{"5,7,5", {}, true}, Caso{"0", {}, true},
          Caso{"5,AB", {}, true}, Caso{"-3", {}, true}, Caso{"5,", {}, true}}) {
        SCOPED_TRACE(c.texto);
        if (c.falha) {
            try {
                LerSelecaoTitulos(QString::fromLatin1(c.texto));
                ADD_FAILURE() << "accepted";
            } catch (const framework::EArgumentException& e) {
                EXPECT_EQ(e.Mensagem(), kMsgSelecaoInvalida);
            }
        } else {
            EXPECT_EQ(LerSelecaoTitulos(QString::fromLatin1(c.texto)), c.codigos);
        }
    }
    EXPECT_EQ(JuntarCodigos({12, 15, 31}), "12,15,31");
}

TEST(BaixaRegrasTest, SharesAddUpToTheAmount) {
    struct Caso {
        QVector<const char*> valores;
        const char* montante;
        QVector<const char*> partes;
    };
    for (const Caso& c :
         {Caso{{"100", "50", "50"}, "1.00", {"0.50", "0.25", "0.25"}},
          // 0.505 is an exact half: the even cent; the last takes what is left.
          Caso{{"100", "50", "50"}, "1.01", {"0.50", "0.25", "0.26"}},
          Caso{{"100", "200"}, "30", {"10", "20"}},
          Caso{{"1", "1", "1"}, "1", {"0.33", "0.33", "0.34"}},
          Caso{{"100", "200"}, "0", {"0", "0"}}, Caso{{"100", "200"}, "-5", {"0", "0"}}}) {
        // Shares are proportions of the complete total, so all values are summed before the first
        // share is taken. The running sum starts at zero for each case.
        Currency total, acumulado;
        for (const char* v : c.valores)
            total = total + M(v);
        for (int i = 0; i < c.valores.size(); ++i) {
            SCOPED_TRACE(c.montante + std::string(" #") + std::to_string(i));
            // For 1.01 over 100, 50 and 50 the first share is 0.505, rounded to 0.50, the second
            // 0.2525, rounded to 0.25, and the last is 1.01 - 0.75 = 0.26.
            EXPECT_EQ(RatearValor(acumulado, i == c.valores.size() - 1, total, M(c.valores[i]),
                                  M(c.montante)),
                      M(c.partes[i]));
        }
        // With -5 each share is zero, so the running sum stays at zero and would not match the
        // amount.
        if (M(c.montante) > Currency()) {
            EXPECT_EQ(acumulado, M(c.montante));
        }
    }
}

class RepositorioAnotado : public IRepositorioBaixaTitulos {
public:
    void Liquidar(const TBaixaTitulos&) override { ++chamadas; }
    int chamadas = 0;
};

TEST(BaixaRegrasTest, TheRequestIsCheckedBeforeTheWriter) {
    struct Caso {
        std::function<void(TBaixaTitulos&)> mudar;
        QString mensagem;
    };
    // The second case breaks both the nature and the history, and the nature is reported because
    // it comes first in the enumeration. The last two each supply one half of what a remainder
    // needs: a customer without a due date, then a due date without a customer.
    const QVector<Caso> casos{
        {[](TBaixaTitulos& b) { b.Titulos.clear(); }, kMsgSelecioneTitulosBaixa},
        {[](TBaixaTitulos& b) {
             b.Historico.clear();
             b.Natureza = 0;
         },
         QString::fromUtf8("Informe a natureza do lançamento.")},
        {[](TBaixaTitulos& b) {
             b.LancarDiferenca = true;
             b.Cliente = 1;
         },
         kMsgClienteVencimentoDiferenca},
        {[](TBaixaTitulos& b) {
             b.LancarDiferenca = true;
             b.VencimentoDiferenca = b.DataPagamento;
         },
         kMsgClienteVencimentoDiferenca},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        RepositorioAnotado repo;
        TBaixaTitulos b = Valida();
        c.mudar(b);
        try {
            ValidarSolicitacaoBaixa(repo, b);
            ADD_FAILURE() << "accepted";
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
        }
        EXPECT_EQ(repo.chamadas, 0);
    }
    // Cheques alone are a sufficient selection, even with both Pagar and Receber false.
    RepositorioAnotado repo;
    TBaixaTitulos cheques = Valida();
    cheques.Receber = false;
    cheques.Titulos.clear();
    cheques.Cheques = {9};
    ValidarSolicitacaoBaixa(repo, cheques);
    EXPECT_EQ(repo.chamadas, 1);
}

}  // namespace
}  // namespace finance
