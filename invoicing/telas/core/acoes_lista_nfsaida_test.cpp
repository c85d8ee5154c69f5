// The list's enabling rule as a table: situation, lot and status, protocol, rights, stored XML
// and NF-e configuration against the commands they open.
#include "invoicing/telas/core/acoes_lista_nfsaida.h"

#include <gtest/gtest.h>

namespace invoicing {
namespace {

// The commands as letters, in this order: Novo, Editar, eXcluir, cLonar, Cancelar,
// Duplicatas, cOnsultar, espelho (m), enViar, danfe visualizar (w), print, PDF, e-mail and
// saved XML together (I), correction letter (r).
QString Codigo(const TAcoesListaNFSaida& a) {
    // Each command owns a fixed position and a dash marks it off, so expected strings compare
    // letter by letter: NE-L means new, edit and clone are on and delete is off.
    QString s;
    const auto f = [&s](bool v, char c) { s += v ? QLatin1Char(c) : QLatin1Char('-'); };
    f(a.Novo, 'N');
    f(a.Editar, 'E');
    f(a.Excluir, 'X');
    f(a.Clonar, 'L');
    f(a.Cancelar, 'C');
    f(a.ImprimirDuplicatas, 'D');
    f(a.Consultar, 'O');
    f(a.Espelho, 'm');
    f(a.Enviar, 'V');
    f(a.VisualizarDanfe, 'w');
    // One letter stands for four commands and shows only when all four are on.
    f(a.ImprimirDanfe && a.GravarPDF && a.EnviarEmail && a.GravarXML, 'I');
    f(a.CartaCorrecao, 'r');
    return s;
}

// Neighbouring rows mostly differ in one input, so a failure points at the condition behind it.
// With lot 77, status 105 still awaits an answer and gives NE-L, while 225 frees the note and
// brings back X and V. Protocol 1352 on an open note turns off E, X and V, but w stays because it
// follows the situation alone.
TEST(AcoesListaNFSaida, TheEnablingRuleAsATable) {
    // The values are positional: Incluir, Editar, Excluir. semEditar therefore keeps new and
    // clone, yet loses cancelling and the correction letter along with editing.
    const TDireitosListaNFSaida todos{true, true, true}, leitura{false, false, false},
        semEditar{true, false, true};
    struct TCaso {
        const char* Descricao;
        // Filled by position in the rows below, so reordering the fields of TNotaListaNFSaida
        // would shift their meaning. The empty braces of the first row leave Existe false.
        TNotaListaNFSaida Nota;
        TDireitosListaNFSaida Direitos;
        bool Configurada;
        const char* Esperado;
    } casos[] = {
        {"no row", {}, todos, true, "N-----------"},
        {"open, never sent",
         {true, "A", "", false, 0, "", "N", false},
         todos,
         true,
         "NEXL--OmVw--"},
        {"open on credit", {true, "A", "", false, 0, "", "S", false}, todos, true, "NEXL-DOmVw--"},
        {"open, lot without answer",
         {true, "A", "77", false, 0, "", "N", true},
         todos,
         true,
         "NE-L--Om-wI-"},
        {"open, lot with a non-final status",
         {true, "A", "77", true, 105, "", "N", true},
         todos,
         true,
         "NE-L--Om-wI-"},
        {"open, lot rejected for good",
         {true, "A", "77", true, 225, "", "N", true},
         todos,
         true,
         "NEXL--OmVwI-"},
        {"open with a protocol",
         {true, "A", "", false, 0, "1352", "N", true},
         todos,
         true,
         "N--L--Om-wI-"},
        {"emitted", {true, "E", "77", true, 100, "1352", "N", true}, todos, true, "NE-LC-Om-wIr"},
        {"emitted, without the edit right",
         {true, "E", "77", true, 100, "1352", "N", true},
         semEditar,
         true,
         "N--L--Om-wI-"},
        {"emitted, read only",
         {true, "E", "77", true, 100, "1352", "N", true},
         leitura,
         true,
         "------Om-wI-"},
        {"cancelled", {true, "C", "77", true, 135, "1352", "N", true}, todos, true, "NE-L--Om--I-"},
        {"denied", {true, "D", "77", true, 301, "", "N", false}, todos, true, "NE-L--Om----"},
        {"open, no NF-e configuration",
         {true, "A", "", false, 0, "", "N", true},
         todos,
         false,
         "NEXL---m----"},
        {"emitted, no NF-e configuration",
         {true, "E", "77", true, 100, "1352", "N", true},
         todos,
         false,
         "NE-LC--m----"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Codigo(AtualizarAcoesNota(c.Nota, c.Direitos, c.Configurada)),
                  QString::fromLatin1(c.Esperado))
            << c.Descricao;
    }
}

// The two notes differ only in lot 77, which has no status yet. That alone makes the note not free
// and swaps the hint, while the table above shows editing still on.
TEST(AcoesListaNFSaida, ThePendingSendChangesTheEditHint) {
    const TDireitosListaNFSaida todos{true, true, true};
    EXPECT_EQ(AtualizarAcoesNota({true, "A", "", false, 0, "", "N", false}, todos, true).DicaEditar,
              QString::fromUtf8("Editar|Abrir a nota selecionada para correção."));
    EXPECT_EQ(
        AtualizarAcoesNota({true, "A", "77", false, 0, "", "N", false}, todos, true).DicaEditar,
        QString::fromUtf8("Editar|Conferir o envio pendente antes de abrir a correção da nota."));
}

// A number reaches outside the default 30 days unless a period was applied from the panel.
TEST(AcoesListaNFSaida, TheSearchTextAndTheFilterPanel) {
    const QDateTime ini(QDate(2026, 2, 1), QTime(0, 0)), fim(QDate(2026, 3, 2), QTime(23, 59));
    // ComPeriodo says whether the row starts with dates, PeriodoMantido whether both are still
    // valid afterwards. For " 42 " without an applied period the text is trimmed, numero becomes
    // 42 and both dates are cleared; with the period applied, 42 keeps them. The rows "0" and "4a"
    // are refused before the dates change, so their period survives.
    struct {
        const char* Texto;
        bool PeriodoAplicado;
        int Cliente;
        bool ComPeriodo;
        const char* Aviso;
        int Numero;
        bool PeriodoMantido;
    } casos[] = {
        {"", false, 0, true, "", 0, true},
        {" 42 ", false, 0, true, "", 42, false},
        {"42", true, 0, true, "", 42, true},
        {"0", false, 0, true, "Informe um número de nota válido.", 0, true},
        {"4a", false, 0, true, "Informe um número de nota válido.", 0, true},
        {"", false, 0, false, "Informe ao menos uma condição de busca.", 0, false},
        {"", false, 7, false, "", 0, false},
    };
    for (const auto& c : casos) {
        // Starting at -1 shows that the function writes numero itself, even when the text is empty
        // or refused and the result is 0.
        int numero = -1;
        // Made anew for each row, because the call may clear both dates through its references.
        QDateTime i = c.ComPeriodo ? ini : QDateTime(), f = c.ComPeriodo ? fim : QDateTime();
        // A null QString equals an empty one, so the empty Aviso matches the plain QString()
        // returned on success.
        EXPECT_EQ(PrepararBuscaNFSaida(c.Texto, c.PeriodoAplicado, c.Cliente, numero, i, f),
                  QString::fromUtf8(c.Aviso))
            << c.Texto;
        EXPECT_EQ(numero, c.Numero) << c.Texto;
        EXPECT_EQ(i.isValid() && f.isValid(), c.PeriodoMantido) << c.Texto;
    }
    const QString periodo = QString::fromUtf8("Informe um período de emissão válido.");
    const QString condicao = QString::fromUtf8("Informe ao menos uma condição de busca.");
    // A start without an end is refused as a period, although the start alone would satisfy the
    // condition check.
    EXPECT_EQ(ValidarFiltrosNFSaida("", 0, ini, QDateTime()), periodo);
    EXPECT_EQ(ValidarFiltrosNFSaida("", 0, fim, ini), periodo);
    EXPECT_EQ(ValidarFiltrosNFSaida("", 0, QDateTime(), QDateTime()), condicao);
    // Client 3 is enough of a condition without any date or text.
    EXPECT_EQ(ValidarFiltrosNFSaida("", 3, QDateTime(), QDateTime()), QString());
    EXPECT_EQ(ValidarFiltrosNFSaida("", 0, ini, fim), QString());
}

// The web-service status texts for each kind of answer.
TEST(AcoesListaNFSaida, WebServiceStatusTexts) {
    // Only 108 and 109 raise Erro. The 999 row reads as unavailable and the 0 row as a blank
    // answer, yet both leave it false.
    struct Caso {
        int cStat;
        bool erro;
        const char* texto;
    } casos[] = {
        {107, false, "Código:107\rMensagem: Servico em Operacao\rTempo médio: 2 segundo(s)"},
        {108, true, "Código:108\rMotivo: Servico Paralisado Momentaneamente\rvolta logo"},
        {109, true, "Código:109\rMotivo: Servico Paralisado sem Previsao\rvolta logo"},
        {999, false,
         "Webservice indisponível:\rCódigo:999\rMotivo: Erro nao catalogado\rvolta logo"},
        {0, false, "Webservice indisponível e retorno em branco, tente novamente!"},
    };
    const QString motivos[] = {"Servico em Operacao", "Servico Paralisado Momentaneamente",
                               "Servico Paralisado sem Previsao", "Erro nao catalogado", ""};
    // casos and motivos are paired by index, so a new case needs its reason at the same place and
    // a higher bound here.
    for (int i = 0; i < 5; ++i) {
        // The added spaces check that the reason and the observation are trimmed before they enter
        // the text. The average time of 2 shows only in the 107 row.
        const TTextoStatusServicoNFe t =
            TextoStatusServicoNFe(casos[i].cStat, " " + motivos[i] + " ", " volta logo ", 2);
        EXPECT_EQ(t.Erro, casos[i].erro) << casos[i].cStat;
        EXPECT_EQ(t.Texto, QString::fromUtf8(casos[i].texto)) << casos[i].cStat;
    }
}

// Only a key of the key's own shape names a file.
TEST(AcoesListaNFSaida, AccessKeyShape) {
    EXPECT_TRUE(ChaveAcessoValidaNFSaida("35260311222333000181550010000000101000000107"));
    // Right length, but the A at index 42 lies outside the span that admits letters. The next key
    // has its letters at indexes 6 and 7 and passes.
    EXPECT_TRUE(ChaveAcessoValidaNFSaida("352603AB2223330001815500100000001010000001A7") == false);
    EXPECT_TRUE(ChaveAcessoValidaNFSaida("352603AB222333000181550010000000101000000107"));
    // Both this path and the 43-digit key after it fail on length, before any character is looked
    // at.
    EXPECT_FALSE(ChaveAcessoValidaNFSaida("../../etc/passwd"));
    EXPECT_FALSE(ChaveAcessoValidaNFSaida("3526031122233300018155001000000010100000010"));
    EXPECT_FALSE(ChaveAcessoValidaNFSaida(""));
}

}  // namespace
}  // namespace invoicing
