/*
 * Builds the in-memory table behind the slip emission grid. One array of field definitions drives
 * both the declaration of the columns and the filling of each row, so values and columns line up
 * by position. A load recreates the table, walks the query from where it stands to its end, and
 * leaves the table on its first row.
 */
#include "banking/boletos/store/titulos_emissao.h"

#include <QString>
#include <QVariant>

#include "banking/boletos/store/campos_grade_boleto.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace banking {

namespace {

using platform::db::FieldType;

// The fields of the emission table, in order; text sizes as declared.
constexpr TCampoGradeBoleto kCampos[] = {
    {"REC_EMITE_BOLETO", FieldType::VarChar, 1, "Emite"},
    {"REC_IDRECEBER", FieldType::BigInt, 0, "ID/Título"},
    {"REC_IDCLIENTE", FieldType::Integer, 0, ""},
    {"REC_CLIRAZAOSOCIAL", FieldType::VarChar, 30, "Razão Social"},
    {"REC_CLICNPJCPF", FieldType::VarChar, 14, ""},
    {"REC_NUMDOCUMENTO", FieldType::VarChar, 15, ""},
    {"REC_DTVENCIMENTO", FieldType::Date, 0, "Vencimento"},
    {"REC_VALOR", FieldType::Numeric, 0, "Valor R$"},
    {"CLI_ENDERECO", FieldType::VarChar, 100, ""},
    {"CLI_ENDNUMERO", FieldType::VarChar, 10, ""},
    {"CLI_ENDBAIRRO", FieldType::VarChar, 50, ""},
    {"CLI_ENDCIDADE", FieldType::VarChar, 50, ""},
    {"CLI_ENDUF", FieldType::VarChar, 2, ""},
    {"CLI_ENDCEP", FieldType::VarChar, 8, ""},
};

// The view's text cut to the field's size (null stays null).
QVariant Cortado(const platform::db::Query& q, const char* campo, int tamanho) {
    const QVariant v = q.FieldByName(QLatin1String(campo)).Value();
    // A size of 0 means no text limit, so codes and dates keep their own type instead of becoming
    // text. At size 2, "ABC" is cut to "AB".
    if (v.isNull() || tamanho <= 0) {
        return v;
    }
    return v.toString().left(tamanho);
}

}  // namespace

void CriarTitulosEmissao(platform::db::MemoryTable& Titulos) {
    Titulos.Clear();
    AdicionarCamposGradeBoleto(Titulos, kCampos);
    Titulos.Open();
}

void CarregarTitulosEmissao(platform::db::MemoryTable& Titulos, platform::db::Query& Abertos,
                            const TValorAtualizadoTitulo& ValorAtualizado) {
    CriarTitulosEmissao(Titulos);
    // The query is not rewound: rows before its current one are left out, and it ends at Eof.
    while (!Abertos.Eof()) {
        const QVariant codigo = Abertos.FieldByName(QStringLiteral("REC_IDRECEBER")).Value();
        QVariantList linha;
        linha.reserve(int(std::size(kCampos)));
        for (const TCampoGradeBoleto& c : kCampos) {
            const QString nome = QLatin1String(c.Nome);
            if (nome == QLatin1String("REC_EMITE_BOLETO")) {
                linha << QStringLiteral("N");
            } else if (nome == QLatin1String("REC_NUMDOCUMENTO")) {
                // Built from the code, not from the view's column of this name: code 4242 gives
                // "4242".
                linha << QString::number(codigo.toLongLong()).left(c.Tamanho);
            } else if (nome == QLatin1String("REC_VALOR")) {
                // The callback reads the query's current row, so it has to run before Next().
                linha << QVariant::fromValue(ValorAtualizado(Abertos));
            } else {
                linha << Cortado(Abertos, c.Nome, c.Tamanho);
            }
        }
        Titulos.Append(linha);
        Abertos.Next();
    }
    Titulos.First();
}

}  // namespace banking
