/*
 * Builds one small valid SPED file in memory and passes it, whole or with a single change, to
 * VerificarArquivoSped, expecting an empty list or a given fault. Leiaute supplies the layout and
 * LinhasValidas the lines, which Arquivo turns into bytes. The broken cases edit those lines by
 * index, so the order and number of the lines in LinhasValidas are part of what they rely on. A
 * layout extended with parents covers the record tree, and the two line readers are tested
 * directly on short texts.
 */
#include "tools/sped/testing/verificador_sped.h"

#include <gtest/gtest.h>

#include "tools/sped/testing/impressao_qt.h"

namespace tools::sped::testing {
namespace {

LeiauteSped Leiaute() {
    LeiauteSped l;
    l.blocos = QStringList{"0", "C", "9"};
    // C100 is known here although the valid file has none: the cases that write a C100 line or
    // count one must fail on their own rule, not as an unknown code.
    for (const char* c :
         {"0000", "0001", "0150", "0990", "C001", "C100", "C990", "9001", "9900", "9990", "9999"}) {
        l.codigos.insert(QString::fromLatin1(c));
    }
    return l;
}

// A small valid file: 0000, 0001, two 0150, 0990, C001, C990, block 9.
QStringList LinhasValidas() {
    // Indexes used below: 0-4 are block 0, 5-6 block C and 7-19 block 9. The totals follow from
    // that: 0990 says 5, C990 says 2, 9990 says 13 and 9999 says 20, while the ten 9900 lines
    // include the one that counts themselves. A line added or removed here shifts the indexes and
    // totals of the cases below.
    return {
        "|0000|017|0|01012023|31012023|EMPRESA|11222333000181||SP|110042490114|3550308||||A|1|",
        "|0001|0|",
        "|0150|P1|FORNECEDOR|01058|11222333000181|||||||||",
        "|0150|P2|CLIENTE|01058||52998224725||||||||",
        "|0990|5|",
        "|C001|1|",
        "|C990|2|",
        "|9001|0|",
        "|9900|0000|1|",
        "|9900|0001|1|",
        "|9900|0150|2|",
        "|9900|0990|1|",
        "|9900|C001|1|",
        "|9900|C990|1|",
        "|9900|9001|1|",
        "|9900|9900|10|",
        "|9900|9990|1|",
        "|9900|9999|1|",
        "|9990|13|",
        "|9999|20|",
    };
}

QByteArray Arquivo(const QStringList& linhas) {
    QByteArray bytes;
    for (const QString& l : linhas) {
        // The lines carry no ending of their own; each, the last included, gets its CR LF here.
        bytes += l.toLatin1() + "\r\n";
    }
    return bytes;
}

TEST(VerificadorSped, ArquivoValido) {
    EXPECT_EQ(VerificarArquivoSped(Arquivo(LinhasValidas()), Leiaute()), QStringList());
    LeiauteSped comCampos = Leiaute();
    // REG is not counted: both 0150 lines have 12 fields after it, empty ones included, so 12
    // passes and 13 must fail.
    comCampos.camposPorRegistro["0150"] = {12};
    EXPECT_EQ(VerificarArquivoSped(Arquivo(LinhasValidas()), comCampos), QStringList());
    comCampos.camposPorRegistro["0150"] = {13};
    EXPECT_FALSE(VerificarArquivoSped(Arquivo(LinhasValidas()), comCampos).isEmpty());
}

TEST(VerificadorSped, FalhaEmCadaRegraQuebrada) {
    struct Quebra {
        const char* nome;
        const char* erroEsperado;
        std::function<QByteArray()> arquivo;
    };
    // Makes a case out of an edit: every call starts from fresh valid lines, so no case sees
    // another's change. The edit is captured by value because the returned function runs after
    // this call has ended.
    auto com = [](std::function<void(QStringList&)> muda) {
        return [muda] {
            QStringList l = LinhasValidas();
            muda(l);
            return Arquivo(l);
        };
    };
    const Quebra quebras[] = {
        {"LF sem CR", "LF sem CR",
         [] { return Arquivo(LinhasValidas()).replace("|0001|0|\r\n", "|0001|0|\n"); }},
        {"sem CR LF no fim", "não termina com CR LF",
         [] { return Arquivo(LinhasValidas()).chopped(2); }},
        {"marca de ordem de bytes", "marca de ordem",
         [] { return "\xEF\xBB\xBF" + Arquivo(LinhasValidas()); }},
        {"byte 0x96", "0x96", com([](QStringList& l) {
             // U+0096 in the string becomes the single byte 0x96 when Arquivo encodes the line.
             l[2] = QString::fromLatin1("|0150|P1|FORNECEDOR\x96|01058|11222333000181|||||||||");
         })},
        {"tabulação", "controle 0x09",
         com([](QStringList& l) { l[2].replace("FORNECEDOR", "FORNE\tCEDOR"); })},
        {"sem delimitador final", "delimitadores", com([](QStringList& l) { l[1] = "|0001|0"; })},
        {"registro desconhecido", "desconhecido \"0151\"",
         com([](QStringList& l) { l[3].replace("|0150|", "|0151|"); })},
        {"bloco fora de ordem", "fora da ordem", com([](QStringList& l) {
             // The two swaps give C001, C990, 0990: block 0 comes back after block C has been
             // written.
             l.swapItemsAt(4, 5);
             l.swapItemsAt(5, 6);
         })},
        {"0000 fora do início", "primeira linha", com([](QStringList& l) { l.swapItemsAt(0, 1); })},
        {"9999 fora do fim", "última linha", com([](QStringList& l) { l.removeLast(); })},
        {"C001 faltando", "não começa com C001", com([](QStringList& l) { l[5] = "|C100|x|"; })},
        {"0990 antes do fim do bloco", "antes do fim",
         com([](QStringList& l) { l.swapItemsAt(3, 4); })},
        {"0990 com contagem errada", "0990 informa 4",
         com([](QStringList& l) { l[4] = "|0990|4|"; })},
        {"9900 com contagem errada", "0150 informa 1",
         com([](QStringList& l) { l[10] = "|9900|0150|1|"; })},
        {"9900 faltando", "falta o 9900 do registro C001", com([](QStringList& l) {
             // With the 9900 of C001 gone, the later lines move up by one. The three totals are
             // lowered to match (9, 12 and 19), so that the missing line is the only fault left.
             l.removeAt(12);
             l[14] = "|9900|9900|9|";
             l[17] = "|9990|12|";
             l[18] = "|9999|19|";
         })},
        {"9900 de registro ausente", "não está no arquivo", com([](QStringList& l) {
             // The inserted line pushes the later ones down by one, and the totals grow to 11, 14
             // and 21; only the count given for a code with no line stays wrong.
             l.insert(10, "|9900|C100|1|");
             l[16] = "|9900|9900|11|";
             l[19] = "|9990|14|";
             l[20] = "|9999|21|";
         })},
        {"9900 repetido", "repetido", com([](QStringList& l) {
             // The second 9900 of 0150 has the right count and the totals include it, so
             // repetition alone is the fault.
             l.insert(10, "|9900|0150|2|");
             l[16] = "|9900|9900|11|";
             l[19] = "|9990|14|";
             l[20] = "|9999|21|";
         })},
        {"9900 do 9900 errado", "número de linhas 9900",
         com([](QStringList& l) { l[15] = "|9900|9900|11|"; })},
        {"9990 errado", "9990 informa 14", com([](QStringList& l) { l[18] = "|9990|14|"; })},
        {"9999 errado", "9999 informa 21", com([](QStringList& l) { l[19] = "|9999|21|"; })},
    };
    for (const auto& q : quebras) {
        QStringList erros = VerificarArquivoSped(q.arquivo(), Leiaute());
        // Looks for the expected text anywhere among the faults, since one change may break
        // several rules at once.
        EXPECT_TRUE(erros.join('\n').contains(QString::fromUtf8(q.erroEsperado)))
            << q.nome << ": " << erros.join("; ").toStdString();
    }
}

TEST(VerificadorSped, RegistroForaDoPai) {
    LeiauteSped l = Leiaute();
    for (const char* c : {"C170", "C190", "C191", "C195"}) {
        l.codigos.insert(QString::fromLatin1(c));
    }
    // The tree is C001 > C100 > C170, C190, C195, with C191 under C190.
    l.pais = {
        {"C100", "C001"}, {"C170", "C100"}, {"C190", "C100"}, {"C191", "C190"}, {"C195", "C100"}};
    auto bloco = [](const QStringList& registros) {
        QStringList linhas = LinhasValidas();
        QStringList c;
        for (const QString& r : registros) {
            c << "|" + r + "|x|";
        }
        linhas.insert(6, c.join("\n"));
        return Arquivo(linhas.join("\n").split("\n"));
    };
    auto erros = [&](const QStringList& registros) {
        // The inserted records leave the 9900 lines and the block totals out of date; the filter
        // keeps only the parent faults.
        return VerificarArquivoSped(bloco(registros), l).filter("fora do seu pai");
    };
    EXPECT_EQ(erros({"C100", "C170", "C190", "C191", "C195", "C100", "C190"}), QStringList());
    EXPECT_EQ(erros({"C100", "C190", "C195", "C191"}),
              QStringList{"linha 10: registro C191 fora do seu pai C190"});
    EXPECT_EQ(erros({"C170"}), QStringList{"linha 7: registro C170 fora do seu pai C100"});
}

TEST(VerificadorSped, LinhaLidaPorCampos) {
    EXPECT_EQ(CamposDaLinha("|0150|P1||x|"), (QStringList{"0150", "P1", "", "x"}));
    EXPECT_EQ(LinhasDoArquivo("|a|\r\n|b|\r\n"), (QStringList{"|a|", "|b|"}));
}

}  // namespace
}  // namespace tools::sped::testing
