// The drawer and invoice records, wallet forms and nosso-número digit shared by the Fibra and
// Industrial do Brasil CNAB 400 layouts.
#include "banking/boleto/core/fx_sacador_notas400.h"

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/registro_cnab.h"
#include "banking/cnab/core/texto_remessa.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

// The letter is tried first, then the number, and what matches neither comes back as text. The
// compare is exact: a small "d" is not taken as "D".
QString CarteiraLetraOuNumero(const QString& carteira, bool quatroE110) {
    const QString c = carteira.trimmed();
    if (c == QLatin1String("D")) {
        return QStringLiteral("110");
    }
    // A number whatever its zeros in front ("6" is kept as "006").
    bool numero = false;
    // The parse fails on letters and on an empty text, and the wallet then goes straight to the
    // final return.
    const int n = c.toInt(&numero);
    if (numero) {
        // Without `quatroE110` a "4" matches nothing here and is given back as "4".
        if (n == 110 || (quatroE110 && n == 4)) {
            return QStringLiteral("110");
        }
        if (n == 121 || n == 6) {
            return QStringLiteral("121");
        }
    }
    // The text is returned, not the parsed number, so a wallet such as "09" keeps its zero.
    return c;
}

// The last digit always has weight 2, so the walk goes from the right and the length of the text
// does not shift the weights. An empty text gives "0".
QString DigitoAgenciaCarteiraNossoNumero(const QString& texto) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        const QChar ch = texto[i];
        if (ch < QChar('0') || ch > QChar('9')) {
            throw EFxBoleto(QStringLiteral("Os campos agência, carteira e nosso número do dígito "
                                           "aceitam apenas dígitos: %1")
                                .arg(texto));
        }
        // A product is at most 9 * 2 = 18, so tens plus units is the whole sum of its digits.
        const int p = (ch.unicode() - '0') * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    const int resto = soma % 10;
    // For "1238": 8 * 2 = 16 counts 7, then 3, 4 and 1, a sum of 15; the remainder 5 gives the
    // digit 5. The case of 0 is apart because 10 - 0 would give two digits.
    return QString::number(resto == 0 ? 0 : 10 - resto);
}

QString RegistroSacadorAvalista400(TFxBoleto& boleto, const TFxTitulo& titulo,
                                   const QString& tipoSacador, int sequencia) {
    const TFxSacadoAvalista& a = titulo.Sacado.SacadoAvalista;
    // An empty result means there is no record, so the caller must test for it before adding a
    // line or counting `sequencia` as used.
    if (a.CNPJCPF.trimmed().isEmpty()) {
        return QString();
    }
    using enum TipoCampoCnab;
    // Each field starts where the one before ends, from 1 to 400 (122 + 2 = 124, 124 + 14 = 138),
    // so a change of width moves all the fields after it.
    return RegistroCnab(400, QStringLiteral("do sacador/avalista (tipo 5)"),
                        boleto.RemoveAcentosArqRemessa)
        .Montar({
            {1, 1, Fixo, "5", "tipo de registro"},
            {2, 120, Brancos},
            {122, 2, Fixo, tipoSacador, "tipo de inscrição do sacador/avalista"},
            {124, 14, Inscricao, a.CNPJCPF, "CNPJ/CPF do sacador/avalista"},
            {138, 40, Alfa, a.Logradouro + QChar(' ') + a.Numero + QChar(' ') + a.Complemento,
             "endereço do sacador/avalista"},
            {178, 12, Alfa, a.Bairro, "bairro do sacador/avalista"},
            {190, 8, Num, SomenteNumeros(a.CEP), "CEP do sacador/avalista (posições 190 a 197)"},
            {198, 15, Alfa, a.Cidade, "cidade do sacador/avalista"},
            {213, 2, Alfa, a.UF, "UF do sacador/avalista"},
            {215, 180, Brancos},
            {395, 6, Num, sequencia, "sequencial do registro"},
        });
}

void AnexarRegistrosNotas400(TFxBoleto& boleto, const TFxTitulo& titulo, QStringList& remessa) {
    const auto& notas = titulo.ListaDadosNFe;
    const RegistroCnab registro(400, QStringLiteral("de notas fiscais (tipo 4)"),
                                boleto.RemoveAcentosArqRemessa);
    // One record for each group of three, the last one perhaps part filled: four invoices give two
    // records, the second with one invoice and two empty blocks.
    for (size_t i = 0; i < notas.size(); i += 3) {
        QString blocos;
        // `k` may run past the end of the list on purpose, so that three blocks are written
        // whatever the number of invoices left.
        for (size_t k = i; k < i + 3; ++k) {
            if (k < notas.size()) {
                const TFxDadosNFe& n = notas[k];
                // A block is 15 + 13 + 8 + 44 = 80 characters, and three of them fill the 240 of
                // the field at position 2. An invoice without an issue date gets eight zeros to
                // keep that width.
                blocos +=
                    CampoTextoRemessa(n.NumNFe, 15, boleto.RemoveAcentosArqRemessa) +
                    CampoValor(n.ValorNFe, 13, "valor da NF-e") +
                    (n.EmissaoNFe > 0 ? FormatarDataCnab(n.EmissaoNFe, QStringLiteral("ddmmyyyy"))
                                      : QStringLiteral("00000000")) +
                    CampoNumerico(SomenteNumeros(n.ChaveNFe), 44, "chave da NF-e");
            } else {
                // An empty block keeps the same 80: a blank number of 15, then zeros for amount,
                // date and key (13 + 8 + 44 = 65).
                blocos += QString(15, QChar(' ')) + QString(65, QChar('0'));
            }
        }
        using enum TipoCampoCnab;
        // The number is worked out before the append: with two lines already in `remessa` this
        // record is number 3. That holds only if each element is one line and the records that go
        // before these are already in the list.
        remessa.append(registro.Montar({
            {1, 1, Fixo, "4", "tipo de registro"},
            {2, 240, Fixo, blocos, "notas fiscais"},
            {242, 153, Brancos},
            {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
        }));
    }
}

}  // namespace banking
