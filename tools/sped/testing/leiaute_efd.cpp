/*
 * Builds the EFD ICMS/IPI layout as data that VerificarArquivoSped checks a file against. A table
 * of records fills the known codes, the accepted field counts and the parents; a loop over the
 * blocks then adds opening and closing records, and a last list adds codes without further rules.
 * The result is built once and shared by reference.
 */
#include "tools/sped/testing/leiaute_efd.h"

namespace tools::sped::testing {

namespace {

struct Registro {
    const char* codigo;
    // The accepted field counts, without the record code itself. More than one number means that
    // either passes, so {11, 12} accepts a record with 11 or 12 fields.
    QList<int> campos;
    // Null marks a record with no parent rule; the verifier then lets it start a new chain.
    const char* pai = nullptr;
};

}  // namespace

const LeiauteSped& LeiauteEfdIcmsIpi() {
    static const LeiauteSped l = [] {
        LeiauteSped x;
        x.blocos = QStringList{"0", "B", "C", "D", "E", "G", "H", "K", "1", "9"};
        const QList<Registro> registros{
            {"0000", {14}},         {"0001", {1}},          {"0002", {1}},
            {"0005", {9}},          {"0015", {2}},          {"0100", {13}},
            {"0150", {12}},         {"0175", {3}},          {"0190", {2}},
            {"0200", {11, 12}},     {"0205", {4}},          {"0206", {1}},
            {"0210", {3}},          {"0220", {2, 3}},       {"0221", {2}},
            {"0300", {6}},          {"0305", {3}},          {"0400", {2}},
            {"0450", {2}},          {"0460", {2}},          {"0500", {6}},
            {"0600", {3}},          {"0990", {1}},          {"C100", {28}, "C001"},
            {"C101", {3}, "C100"},  {"C105", {2}, "C100"},  {"C110", {2}, "C100"},
            {"C111", {2}, "C110"},  {"C112", {7}, "C110"},  {"C113", {8, 9}, "C110"},
            {"C114", {5}, "C110"},  {"C115", {9}, "C110"},  {"C116", {5}, "C110"},
            {"C120", {5}, "C100"},  {"C130", {7}, "C100"},  {"C140", {6}, "C100"},
            {"C141", {3}, "C140"},  {"C160", {6}, "C100"},  {"C165", {12}, "C100"},
            {"C185", {17}, "C100"}, {"C186", {18}, "C100"}, {"C190", {11}, "C100"},
            {"C191", {3}, "C190"},  {"C195", {2}, "C100"},  {"C197", {7}, "C195"},
            {"9001", {1}},          {"9900", {2}},          {"9990", {1}},
            {"9999", {1}},
        };
        for (const Registro& r : registros) {
            const QString codigo = QString::fromLatin1(r.codigo);
            x.codigos.insert(codigo);
            x.camposPorRegistro.insert(codigo, r.campos);
            if (r.pai) {
                x.pais.insert(codigo, QString::fromLatin1(r.pai));
            }
        }
        for (const QString& b : x.blocos) {
            // Blocks 0 and 9 are skipped because the table already lists 0001, 0990, 9001 and
            // 9990. For "C" this adds C001 and C990 with one field each, and C001 is the parent
            // that C100 names.
            if (b != "0" && b != "9") {
                x.codigos.insert(b + "001");
                x.codigos.insert(b + "990");
                x.camposPorRegistro.insert(b + "001", {1});
                x.camposPorRegistro.insert(b + "990", {1});
            }
        }
        // Records of block C known by code only until their writers exist.
        for (const char* c : {"C300", "C310", "C320", "C321", "C330", "C350", "C370", "C380",
                              "C390", "C400", "C405", "C420", "C425", "C430", "C460", "C470",
                              "C480", "C490", "C810", "C815", "C870", "C880"}) {
            // With no entry in camposPorRegistro or pais, these codes pass with any number of
            // fields and no parent is looked for.
            x.codigos.insert(QString::fromLatin1(c));
        }
        return x;
    }();
    return l;
}

}  // namespace tools::sped::testing
