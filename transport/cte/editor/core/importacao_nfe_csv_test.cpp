// The import of NF-e keys from CSV files, a table of fixture files: the header, skipped keys,
// the two decimal separators, a thousands separator stopping the import with its line, short
// lines, weights and values, the same file twice and a missing file.
#include "transport/cte/editor/core/importacao_nfe_csv.h"

#include "platform/base/recusa.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace transport {
namespace {

using platform::base::Currency;

// Each key has 44 characters. kChaveAlfa has letters at positions 7, 8, 15 and 16, within the
// range where they are allowed.
const QString kChaveA = QStringLiteral("35270112345678000195550010000000011000000011");
const QString kChaveB = QStringLiteral("35270112345678000195550010000000021000000022");
const QString kChaveAlfa = QStringLiteral("352701AB345678CD0195550010000000031000000033");
const QString kCabecalho = QStringLiteral(
    "Serie;Numero;Valor;Emissao;CNPJ;Nome;UF;Cidade;CFOP;Volumes;Peso;Especie;Marca;Placa;Frete;"
    "Obs;Chave\n");

// Puts the value third, the weight eleventh and the key seventeenth, the places the import reads.
QString Linha(const QString& valor, const QString& peso, const QString& chave) {
    return QStringLiteral(
               "1;10;%1;01/01/2027;12345678000195;CLIENTE X;SP;SANTOS;5102;2;%2;CX;M;"
               "ABC1234;0;OBS;%3\n")
        .arg(valor, peso, chave);
}

// Dereferences the parse result unchecked, so the literal must be a valid amount.
Currency M(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

// For a case that fails, chaves lists the keys offered before the stop, and valor and peso are not
// compared.
struct Caso {
    const char* nome;
    QString conteudo;
    QStringList chaves;  // offered to the list, in order
    Currency valor, peso;
    QString erro;  // empty: imported
};

TEST(ImportacaoNFeCSV, FixtureFiles) {
    const QString formato = kFormatoCSVCTe;
    const std::vector<Caso> casos = {
        {"cabecalho", kCabecalho, {}, {}, {}, {}},
        {"chave_43",
         kCabecalho + Linha("10,00", "1", kChaveA.left(43)) + Linha("5", "2", kChaveB),
         {kChaveB},
         M("5"),
         M("2"),
         {}},
        {"separadores",
         kCabecalho + Linha("1234.50", "0", kChaveA) + Linha("1234,50", "0", kChaveB),
         {kChaveA, kChaveB},
         M("2469"),
         Currency(),
         {}},
        {"milhar",
         kCabecalho + Linha("10", "0", kChaveA) + Linha("1.234,50", "0", kChaveB),
         {kChaveA},
         {},
         {},
         formato + " (linha 3)."},
        {"curta",
         kCabecalho + QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16\n"),
         {},
         {},
         {},
         formato + " (linha 2)."},
        {"peso",
         kCabecalho + Linha("100", "12,5", kChaveA) + Linha("50", "7.5", kChaveB),
         {kChaveA, kChaveB},
         M("150"),
         M("20"),
         {}},
        {"brancos",
         kCabecalho +
             Linha(" 1 0 ", "1",
                   "3527 0112 3456 7800 0195 5500 1000 0000 0110 "
                   "0000 0011") +
             QStringLiteral("\n  \n"),
         {kChaveA},
         M("10"),
         M("1"),
         {}},
        {"alfanumerica",
         kCabecalho + Linha("1", "1", kChaveAlfa) +
             Linha("1", "1", QStringLiteral("A") + kChaveB.mid(1)),
         {kChaveAlfa},
         M("1"),
         M("1"),
         {}},
        {"valor_vazio", kCabecalho + Linha("", "1", kChaveA), {}, {}, {}, formato + " (linha 2)."},
    };
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    for (const Caso& c : casos) {
        // The case name becomes the file name, so it must be unique and valid in a path.
        const QString nome = pasta.filePath(QString::fromLatin1(c.nome) + ".csv");
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Written as Latin-1, the encoding the import reads, and closed before the import opens
        // it.
        f.write(c.conteudo.toLatin1());
        f.close();
        QStringList oferecidas;
        TTotaisImportacaoNFeCTe t;
        QString erro;
        try {
            // The callback accepts every key, so the list records what was offered, not what was
            // new. When the import throws, t keeps its defaults, which is why the totals are
            // compared only for cases without an error.
            t = ImportarChavesNFeCSV(nome, [&](const QString& k) {
                oferecidas << k;
                return true;
            });
        } catch (const platform::base::ERecusa& e) {
            erro = e.Mensagem();
        }
        EXPECT_EQ(erro, c.erro) << c.nome;
        EXPECT_EQ(oferecidas, c.chaves) << c.nome;
        if (c.erro.isEmpty()) {
            EXPECT_EQ(t.Valor, c.valor) << c.nome;
            EXPECT_EQ(t.Peso, c.peso) << c.nome;
            EXPECT_EQ(t.Chaves, c.chaves.size()) << c.nome;
        }
    }
}

TEST(ImportacaoNFeCSV, TheSameFileTwiceAddsNothingNewAndAMissingFileIsSaid) {
    QTemporaryDir pasta;
    const QString nome = pasta.filePath("notas.csv");
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three lines with two distinct keys: A, B, then A again with a different value.
    f.write((kCabecalho + Linha("10", "1", kChaveA) + Linha("20", "2", kChaveB) +
             Linha("30", "3", kChaveA))
                .toLatin1());
    f.close();
    QSet<QString> lista;
    // Plays the list's part and is shared by both imports, so the second finds the keys of the
    // first.
    const auto adicionar = [&](const QString& k) {
        if (lista.contains(k))
            return false;
        lista.insert(k);
        return true;
    };
    const TTotaisImportacaoNFeCTe primeira = ImportarChavesNFeCSV(nome, adicionar);
    EXPECT_EQ(primeira.Chaves, 3);
    EXPECT_EQ(primeira.Novas, 2);  // the key twice in the file is taken once
    // 10 + 20 + 30: the repeated key adds its value although it is not new.
    EXPECT_EQ(primeira.Valor, M("60"));
    const TTotaisImportacaoNFeCTe segunda = ImportarChavesNFeCSV(nome, adicionar);
    EXPECT_EQ(segunda.Novas, 0);
    EXPECT_EQ(lista.size(), 2);

    // An empty name, blanks only, a file that does not exist and an existing folder end in the
    // same refusal.
    for (const QString& ausente :
         {QString(), QStringLiteral("  "), pasta.filePath("nada.csv"), pasta.path()}) {
        try {
            ImportarChavesNFeCSV(ausente, adicionar);
            // Reached only when the import did not throw.
            ADD_FAILURE() << ausente.toStdString();
        } catch (const platform::base::ERecusa& e) {
            EXPECT_EQ(e.Mensagem(), "Erro arquivo nao foi localizado.");
        }
    }
    EXPECT_TRUE(FormatoChaveAcessoCTe(kChaveAlfa));
    // 45 characters, one too many.
    EXPECT_FALSE(FormatoChaveAcessoCTe(kChaveA + "1"));
    // The length is right here; only the lower-case letter in the last position, where a digit is
    // required, makes it fail.
    EXPECT_FALSE(
        FormatoChaveAcessoCTe(QStringLiteral("3527011234567800019555001000000001100000001a")));
}

}  // namespace
}  // namespace transport
