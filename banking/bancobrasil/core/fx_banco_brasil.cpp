/*
 * Composes the nosso número, its digit and the barcode, writes CNAB 400 remittances and reads
 * their returns. The length of the convênio steers nearly all of it: it sets the size of the
 * number, the record type and the field positions. ComporNossoNumero is the common base of the
 * printed number, the barcode and the remittance, so a change there reaches all three. The detail
 * writer first settles movement, instructions and days, then builds the record from three parts.
 * Reading takes the form from the file itself and changes size settings for the duration, which
 * CalcularTamMaximoNossoNumero consults.
 */
#include "banking/bancobrasil/core/fx_banco_brasil.h"

#include <cmath>

#include "banking/bancobrasil/core/campos_brasil.h"
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/cnab/core/texto_remessa.h"
#include "platform/fxutil/texto.h"

namespace banking {

using namespace bancobrasil;
using layout::Documento;
using platform::fxutil::SomenteNumeros;

namespace {

// 1 January 2000 as a day count: a discount date before it is written "777777".
constexpr TDateTime k2000 = 36526;

// Searched from kind to code by CodigoMovimento400. Two cancellation kinds share code 10, so the
// table cannot be turned round to find a kind from a code. A kind without a row is written as
// "01".
const CodigoTipo<TFxTipoOcorrencia> kMovimento400[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {10, toRemessaCancelarInstrucaoProtesto},
    {11, toRemessaDispensarJuros},
    {12, toRemessaAlterarNomeEnderecoSacado},
    {31, toRemessaConcederDesconto},
    {32, toRemessaCancelarDesconto},
    {36, toRemessaDispensarMulta},
    {38, toRemessaDispensarPrazoLimiteRecebimento},
    {39, toRemessaAlterarPrazoLimiteRecebimento},
    {40, toRemessaAlterarModalidade},
};

// The match is exact after trimming, capitals included: " DM " gives "01", while "dm" or an
// unlisted species gives "00" without an error.
QString CodigoEspecie(const QString& especie) {
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"},
                     {"LC", "08"}, {"DS", "12"}, {"ND", "13"}};
    const QString e = especie.trimmed();
    for (const auto& linha : kEspecies) {
        if (e == QLatin1String(linha.sigla)) {
            return QString::fromLatin1(linha.codigo);
        }
    }
    return QStringLiteral("00");
}

// Chooses between the two detail forms: 123456 is short and is written as a type 1 record, 1234567
// is long and goes as type 7. An empty convênio counts as short.
bool EhConvenioCurto(const QString& convenio) {
    return convenio.trimmed().size() < 7;
}

}  // namespace

TFxBancoBrasil::TFxBancoBrasil(TFxBanco* AOwner)
    : TFxBancoOcorrenciasPorFormato<TFxBancoIdentificado>(AOwner) {
    DefinirIdentidade(1, 9, "Banco do Brasil");
    DefinirTamanhos(0, 4, 12, 2);
    fpCodigosMoraAceitos = QStringLiteral("123");
}

void RegistrarLayoutBancoBrasil() {
    // One class serves the three kinds. Code that must treat the API kind differently asks
    // Owner().TipoCobranca() at run time.
    for (TFxTipoCobranca tipo : {cobBancoDoBrasil, cobBancoDoBrasilAPI, cobBancoDoBrasilWS}) {
        RegistrarLayoutDe<TFxBancoBrasil>(tipo);
    }
}

// Derives the size of the number from the length of the convênio and the carteira, so both must be
// set before a title receives its number; otherwise this throws. The third argument is ignored in
// favour of the cedente's convênio. Convênio 1234 gives 7, 12345 gives 5, 123456 gives 5 with
// carteira 17 and 11 with carteira 11, and seven digits give 10.
int TFxBancoBrasil::CalcularTamMaximoNossoNumero(const QString& carteira,
                                                 const QString& nossoNumero, const QString&) {
    // While a return is being read this size overrides all the rules below, including the two
    // checks that throw.
    if (tamanhoLeitura_ > 0) {
        return tamanhoLeitura_;
    }
    const QString convenio = Cedente().Convenio.trimmed();
    if (convenio.isEmpty()) {
        throw EFxBoleto(fpNome + QStringLiteral(" requer que o Convênio do Cedente ") +
                        QStringLiteral("seja informado."));
    }
    if (carteira.trimmed().isEmpty()) {
        throw EFxBoleto(fpNome + QStringLiteral(" requer que a carteira seja ") +
                        QStringLiteral("informada antes do Nosso Número."));
    }
    const QString c = carteira.trimmed();
    const auto l = convenio.size();
    const auto n = nossoNumero.trimmed().size();
    auto eh = [&c](std::initializer_list<const char*> lista) {
        for (const char* x : lista) {
            if (c == QLatin1String(x)) {
                return true;
            }
        }
        return false;
    };
    // Must come before the rules by length: a six-digit convênio with carteira 18 would otherwise
    // get 5 positions. The length of the number itself decides, so with that pair "123" gets 5 and
    // a number of more than ten digits gets 17.
    if (n > 10 && ((l == 6 && eh({"16", "18"})) || (l == 7 && eh({"17", "18"})))) {
        return 17;
    }
    if (l <= 4) {
        return 7;
    }
    if (l == 5 || (l == 6 && eh({"12", "15", "17", "18"}))) {
        return 5;
    }
    return l == 6 ? 11 : 10;
}

int TFxBancoBrasil::TamanhoDoTitulo(const TFxTitulo& titulo) {
    return CalcularTamMaximoNossoNumero(titulo.Carteira(), titulo.NossoNumero(), QString());
}

// Joins convênio and number into the form the bank knows. Convênio 1234 with number 56 gives 1234
// 0000056, and 123456 with 78 gives 123456 00078, 11 digits each; a seven-digit convênio with ten
// digits of number gives 17. Ultimos refuses a number whose dropped leading digits are not zeros,
// so two numbers cannot shrink to the same one. A convênio longer than seven digits leaves the
// number as stored.
QString TFxBancoBrasil::ComporNossoNumero(const TFxTitulo& titulo) {
    const QString& v = Cedente().Convenio;
    const QString& nn = titulo.NossoNumero();
    const int t = TamanhoDoTitulo(titulo);
    const QString c = titulo.Carteira().trimmed();
    QString r;
    // A free number of 17 positions does not contain the convênio. The test stands first because
    // the branch for up to six digits would keep just the last five.
    if ((c == QLatin1String("16") || c == QLatin1String("18")) && v.size() == 6 && t == 17) {
        r = nn.rightJustified(17, QChar('0'));
    } else if (v.size() <= 4) {
        r = v.rightJustified(4, QChar('0')) + Ultimos(nn, 7, "nosso número");
    } else if (v.size() <= 6) {
        r = v.rightJustified(6, QChar('0')) + Ultimos(nn, 5, "nosso número");
    } else if (v.size() == 7) {
        r = v + Ultimos(nn, 10, "nosso número");
    } else {
        r = nn;
    }
    // Replaces whatever was composed above. With a seven-digit convênio the result has 20
    // characters, and the barcode and the detail record drop the leading "000" again with mid(3).
    if (Owner().TipoCobranca() == cobBancoDoBrasilAPI) {
        r = QStringLiteral("000") + v.rightJustified(7, QChar('0')) + nn.rightJustified(10);
    }
    return r;
}

// Sums the digits from the right with weights 9 down to 2, then 9 again, and takes the remainder
// by 11. For 12340000001 the products are 1x9, 4x2, 3x9, 2x8 and 1x7, in all 67, and 67 % 11 = 1.
// A remainder of 10 becomes "X". The composed number must hold digits alone, since digitValue
// gives -1 for other characters. The "000" in front of the API form does not alter the result, as
// zeros add nothing and the weights start at the right.
QString TFxBancoBrasil::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const QString nc = ComporNossoNumero(titulo);
    int soma = 0;
    int peso = 9;
    for (auto i = nc.size() - 1; i >= 0; --i) {
        soma += nc.at(i).digitValue() * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int resto = soma % 11;
    return resto == 10 ? QStringLiteral("X") : QString::number(resto);
}

QString TFxBancoBrasil::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    const QString& v = Cedente().Convenio;
    const int t = CalcularTamMaximoNossoNumero(titulo.Carteira(),
                                               SomenteNumeros(titulo.NossoNumero()), QString());
    const QString nc = ComporNossoNumero(titulo);
    // The forms of 17 digits and the API form are printed without a digit. A shorter convênio gets
    // one: convênio 1234 and number 1 print "12340000001-1".
    if ((v.size() == 6 && t == 17) || v.size() == 7 ||
        Owner().TipoCobranca() == cobBancoDoBrasilAPI) {
        return nc;
    }
    return nc + QChar('-') + CalcularDigitoVerificador(titulo);
}

QString TFxBancoBrasil::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    // Passing the account through a number drops its leading zeros, so "0012345" with digit 6 ends
    // in "12345-6". An account that is not a plain number would print as 0.
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') +
           QString::number(InteiroOuZero(c.Conta())) + QChar('-') + c.ContaDigito;
}

QString TFxBancoBrasil::MontarCampoCarteira(const TFxTitulo& titulo) {
    const QString& modalidade = Cedente().Modalidade;
    return modalidade.isEmpty() ? titulo.Carteira() : titulo.Carteira() + QChar('/') + modalidade;
}

// Builds the 43 digits without the check digit and then inserts it. The free field must come to 25
// in each shape: convênio 6 + number 17 + "21"; six zeros + number 17 + carteira 2; or number 11 +
// agency 4 + account 8 + carteira 2.
QString TFxBancoBrasil::MontarCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const QString& v = c.Convenio;
    QString nc = ComporNossoNumero(titulo);
    if (Owner().TipoCobranca() == cobBancoDoBrasilAPI) {
        // Takes the API form from 20 characters to 17, without which the free field would be three
        // too long.
        nc = nc.mid(3);
    }
    const int t = TamanhoDoTitulo(titulo);
    const QString carteira = titulo.Carteira().trimmed();
    QString campoLivre;
    if ((carteira == QLatin1String("18") || carteira == QLatin1String("16")) && v.size() == 6 &&
        t == 17) {
        campoLivre = v + nc + QStringLiteral("21");
    } else {
        // The zeros go in front and take the room that agency and account fill for a shorter
        // convênio.
        if (v.size() == 7) {
            campoLivre = QStringLiteral("000000");
        }
        campoLivre += nc;
        if (v.size() < 7) {
            campoLivre += layout::Num(SomenteNumeros(c.Agencia()), 4, "agência") +
                          layout::Num(InteiroOuZero(SomenteNumeros(c.Conta())), 8, "conta");
        }
        campoLivre += titulo.Carteira();
    }
    const QString texto = layout::Num(fpNumero, 3, "número do banco") + QChar('9') +
                          MontarFatorVencimento(titulo.Vencimento()) +
                          layout::Valor(titulo.ValorDocumento(), 10, "valor do documento") +
                          campoLivre;
    // Bank 3, currency 1, factor 4, value 10 and free field 25 make 43. The carteira enters as
    // stored, so one of another length than two is caught here. The message adds 1 because the
    // check digit is not yet in the text.
    if (texto.size() != 43) {
        throw EFxBoleto(QStringLiteral("Código de barras do banco %1 com %2 posições; "
                                       "o campo livre deve ter 25.")
                            .arg(fpNome)
                            .arg(texto.size() + 1));
    }
    // The check digit covers the other 43 digits, so it is calculated last and then becomes the
    // fifth character.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

// The convênio has two homes: a short one goes to positions 41 to 46 and leaves 130 to 136 blank;
// a seven-digit one goes to 130 to 136 and leaves zeros at 41. ConvenioLongo400 and LerDetalhes400
// deal with the same division when a return is read. This record is numbered 000001, so it has to
// be the first in the list.
void TFxBancoBrasil::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const bool curto = EhConvenioCurto(c.Convenio);
    const QString convenio = c.Convenio.trimmed();
    using enum TipoCampoCnab;
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Fixo, "COBRANCA       ", "serviço"},
                           {27, 4, Num, Ultimos(c.Agencia(), 4, "agência"), "agência"},
                           {31, 1, Alfa, c.AgenciaDigito, "dígito da agência"},
                           {32, 8, Num, Ultimos(c.Conta(), 8, "conta"), "conta"},
                           {40, 1, Alfa, c.ContaDigito, "dígito da conta"},
                           {41, 6, Num, curto ? convenio : QStringLiteral("0"), "convênio"},
                           {47, 30, Alfa, c.Nome, "nome do cedente"},
                           {77, 3, Num, fpNumero, "número do banco"},
                           {80, 15, Alfa, QString(fpNome).remove(QChar(' ')), "nome do banco"},
                           {95, 6, Fixo, FxBoleto().Agora().toString(QStringLiteral("ddMMyy")),
                            "data de gravação"},
                           {101, 7, Num, numeroRemessa, "número da remessa"},
                           {108, 22, Brancos},
                           {130, 7, curto ? Brancos : Num, convenio, "convênio líder"},
                           {137, 258, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

// The caller compares the result with "01", "02" and "39" to choose later fields, so a new row in
// the table may also need a look at those tests.
QString TFxBancoBrasil::CodigoMovimento400(const TFxTitulo& titulo) const {
    for (const auto& linha : kMovimento400) {
        if (linha.tipo == titulo.OcorrenciaOriginal.Tipo) {
            return CodigoDoisDigitos(linha.codigo);
        }
    }
    // A kind without a row falls here, ordinary registration among them.
    return QStringLiteral("01");
}

// Settles the four characters of the two instructions together with the protest days. There are
// three stages, and a later one can undo an earlier one: instruction 88 returns at once; a protest
// date after the due date places a code in a free slot; finally an instruction equal to one of the
// fixed terms rewrites both results. diasProtesto may come back empty, as two blanks or as a
// number, and the caller treats these three differently.
TFxBancoBrasil::Instrucoes400 TFxBancoBrasil::CalcularInstrucoes400(
    const TFxTitulo& titulo, const QString& movimento) const {
    // "00" is turned into empty so that the tests below see a free slot in both cases.
    auto limpa = [](const QString& x) {
        const QString t = x.trimmed();
        return t == QLatin1String("00") ? QString() : t;
    };
    QString i1 = limpa(titulo.Instrucao1);
    QString i2 = limpa(titulo.Instrucao2);
    // Two free slots are equal too, hence the test that at least one is filled. A repeated code
    // such as 07 and 07 stops the remittance.
    if ((!i1.isEmpty() || !i2.isEmpty()) && i1 == i2) {
        throw EFxBoleto(QStringLiteral("A Instrução1 não pode ser igual a Instrução2."));
    }
    auto pad = [](const QString& x, const char* campo) { return layout::Num(x, 2, campo); };
    auto par = [&](const QString& a, const QString& b) {
        return pad(a, "instrução 1") + pad(b, "instrução 2");
    };
    const QString seis = QStringLiteral("06");
    Instrucoes400 r;
    // With 88 present the days come from DiasDeProtesto and the protest date is not consulted. A
    // 06 beside it is cleared, so 06 and 88 become "0088".
    if (i1 == QLatin1String("88") || i2 == QLatin1String("88")) {
        if (i1 == seis) {
            i1 = QStringLiteral("00");
        }
        if (i2 == seis) {
            i2 = QStringLiteral("00");
        }
        r.diasProtesto = QString::number(titulo.DiasDeProtesto);
        r.instrucao = par(i1, i2);
        return r;
    }
    r.instrucao = par(i1, i2);
    const TDateTime protesto = titulo.DataProtesto();
    const TDateTime vencimento = titulo.Vencimento();
    // A date of zero means no protest, and one on or before the due date is treated in the same
    // way.
    if (protesto > 0 && protesto > vencimento) {
        r.diasProtesto = QStringLiteral("  ");
        const int corridos = DiasEntre(vencimento, protesto);
        int d = corridos;
        if (titulo.TipoDiasProtesto != diCorridos) {
            d = 0;
            // Starts at the day after the due date and includes the protest day. From a Thursday
            // to the next Thursday there are seven calendar days; if EhDiaUtil leaves out the
            // weekend alone, d is 5.
            for (int k = 1; k <= corridos; ++k) {
                if (EhDiaUtil(vencimento + k)) {
                    ++d;
                }
            }
        }
        const QString d2 = QString::number(d).rightJustified(2, QChar('0'));
        // Three to five days have instruction codes of their own, so the day field stays blank.
        // With first instruction 07, the second free and a protest after four calendar days, the
        // result is "0704". If both slots hold other codes, the instructions remain as given.
        if (d >= 3 && d <= 5) {
            if (i1.isEmpty() || i1 == d2) {
                r.instrucao = d2 + (i2 == d2 ? QStringLiteral("00") : pad(i2, "instrução 2"));
            } else if (i2.isEmpty() || i2 == d2) {
                r.instrucao = pad(i1, "instrução 1") + d2;
            }
        } else {
            // Outside three to five days the code is 06 and the term goes to the day field. With
            // 07 in the first slot, the second free and ten calendar days, this gives "0706" and
            // 10. A 06 already present in the other slot is replaced with 00 so that it does not
            // appear twice.
            if (i1.isEmpty() || i1 == seis) {
                r.instrucao = seis + (i2 == seis ? QStringLiteral("00") : pad(i2, "instrução 2"));
            } else if (i2.isEmpty() || i2 == seis) {
                r.instrucao = (i1 == seis ? QStringLiteral("00") : pad(i1, "instrução 1")) + seis;
            }
            // The number written is in calendar days even when working days decided the branch.
            r.diasProtesto = QString::number(corridos);
        }
        // Repeats the choice for calendar terms of six days or more. The two conditions inside are
        // not exclusive: if both slots are free, the second assignment wins and 06 ends in the
        // second slot. The test of i1 against 06 keeps it from being written twice.
        if (titulo.TipoDiasProtesto == diCorridos && corridos >= 6 &&
            (i1.isEmpty() || i1 == seis || i2.isEmpty() || i2 == seis)) {
            if (i1.isEmpty() || i1 == seis) {
                r.instrucao = seis + pad(i2, "instrução 2");
            }
            if ((i2.isEmpty() || i2 == seis) && i1 != seis) {
                r.instrucao = pad(i1, "instrução 1") + seis;
            }
            r.diasProtesto = QString::number(corridos);
        }
    } else {
        // The empty text for a write-off later becomes "00" in the record, while two blanks stay
        // blank. The difference between the two has to survive until the caller fills the field.
        r.diasProtesto = movimento == QLatin1String("02") ? QString() : QStringLiteral("  ");
    }
    static const int kPrazos[] = {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45};
    const auto n1 = InteiroOuZero(i1);
    const auto n2 = InteiroOuZero(i2);
    // Overrides the protest stage whenever an instruction as given is one of these terms. It
    // starts again from i1 and i2, which that stage left unchanged: 06 and 10 end as "0010" with
    // blank days, even if a protest date had supplied a number. One match is enough, as the
    // rewrite does not depend on which term was found.
    for (int p : kPrazos) {
        if (n1 == p || n2 == p) {
            if (i1 == seis) {
                i1 = QStringLiteral("00");
            }
            if (i2 == seis) {
                i2 = QStringLiteral("00");
            }
            r.diasProtesto = QStringLiteral("  ");
            r.instrucao = par(i1, i2);
            break;
        }
    }
    return r;
}

// Appends one detail record of 400 characters and then the type 5 records that belong to it.
// Sequence numbers are taken from the size of the list, so the list must already hold the header
// and have one entry per record: with the header alone, the first detail is number 2.
void TFxBancoBrasil::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const bool curto = EhConvenioCurto(c.Convenio);
    const QString convenio = c.Convenio.trimmed();

    // 1. Nosso número and digit: the bank numbers the titles of carteiras 11, 31 and 51 and
    // those of 12, 15 and 17 that it issues.
    const std::int64_t carteira = InteiroOuZero(titulo.Carteira());
    const bool numeradoPeloBanco =
        carteira == 11 || carteira == 31 || carteira == 51 ||
        ((carteira == 12 || carteira == 15 || carteira == 17) && c.ResponEmissao != tbCliEmite);
    QString nn;
    QString dv;
    // Titles the bank numbers carry zeros as wide as the field of their form, 11 or 17, and are
    // not composed at all. The digit matters for the short form alone, since the long one has no
    // position for it.
    if (numeradoPeloBanco) {
        nn = QString(curto ? 11 : 17, QChar('0'));
        dv = QStringLiteral(" ");
    } else {
        nn = ComporNossoNumero(titulo);
        if (Owner().TipoCobranca() == cobBancoDoBrasilAPI) {
            nn = nn.mid(3);  // the remittance carries the 17 digits, as the barcode does
        }
        dv = CalcularDigitoVerificador(titulo);
    }

    const QString movimento = CodigoMovimento400(titulo);
    const QString especie = CodigoEspecie(titulo.EspecieDoc);

    // 6. Collection kind of carteiras 11 and 17.
    QString tipoCobranca = QStringLiteral("     ");
    bool ok = true;
    // The earlier reading turned a carteira that is not a number into 0 without complaint; this
    // one refuses it before a record is built.
    const int carteiraInt = titulo.Carteira().trimmed().toInt(&ok);
    if (!ok) {
        throw EFxBoleto(QStringLiteral("Carteira inválida: %1").arg(titulo.Carteira()));
    }
    // Other carteiras, and the remaining kinds of these two, leave the five positions blank.
    if (carteiraInt == 11 || carteiraInt == 17) {
        switch (c.CaracTitulo) {
            case tcVinculada:
                tipoCobranca = QStringLiteral("02VIN");
                break;
            case tcDescontada:
                tipoCobranca = QStringLiteral("04DSC");
                break;
            case tcVendor:
                tipoCobranca = QStringLiteral("08VDR");
                break;
            default:
                break;
        }
    }

    // Kept changeable because movement 39 replaces the instructions further down.
    Instrucoes400 instrucoes = CalcularInstrucoes400(titulo, movimento);

    QString dataDesconto = QStringLiteral("000000");
    // Three outcomes share the field: zeros without a discount, the date itself, or "777777" when
    // a discount exists but its date is not later than k2000.
    if (titulo.ValorDesconto > Currency()) {
        dataDesconto = titulo.DataDesconto > k2000
                           ? FormatarDataCnab(titulo.DataDesconto, QStringLiteral("ddmmyy"))
                           : QStringLiteral("777777");
    }

    const QString tipoPagador = sacado.TipoPessoa == pFisica     ? QStringLiteral("01")
                                : sacado.TipoPessoa == pJuridica ? QStringLiteral("02")
                                                                 : QStringLiteral("00");
    // Anything but pFisica is written as a company here, while the payer above has a third value,
    // "00".
    const QString tipoCedente =
        c.TipoInscricao() == pFisica ? QStringLiteral("01") : QStringLiteral("02");

    // 10. Positions 352-391 hold what the indicator of position 82/88 announces: with "A" the
    // guarantor (name, then "CNPJ" and its 14 digits or "CPF" and its 11), else the first
    // message line. A title with both keeps the guarantor, whom the bank records from here.
    QString observacao;
    const bool temAvalista = !avalista.CNPJCPF.isEmpty();
    if (temAvalista) {
        const QString doc = Documento(avalista.CNPJCPF);
        // Both shapes fill the 40 positions exactly: 21 + 5 + 14 for a company and 25 + 4 + 11 for
        // a person. Changing a label means changing the width of the name by the same amount.
        observacao = avalista.TipoPessoa == pJuridica
                         ? Texto(avalista.NomeAvalista, 21) + QStringLiteral(" CNPJ") +
                               layout::Num(doc, 14, "CNPJ do sacador avalista")
                         : Texto(avalista.NomeAvalista, 25) + QStringLiteral(" CPF") +
                               layout::Num(doc, 11, "CPF do sacador avalista");
    } else if (!titulo.Mensagem.isEmpty() && !titulo.Mensagem.join(QString()).isEmpty()) {
        observacao = titulo.Mensagem.value(0);
    }

    // 11. Days for the write-off.
    QString diasBaixa = QStringLiteral("   ");
    // The later of the two limit dates counts, and only if it lies after the due date; otherwise
    // three blanks remain. The same text is used twice more, in the discount date field of
    // movement 39 and in the fine record.
    if (movimento == QLatin1String("01") || movimento == QLatin1String("39")) {
        const TDateTime limite = std::max(titulo.DataLimitePagto, titulo.DataBaixa);
        if (limite > titulo.Vencimento()) {
            diasBaixa = layout::Num(DiasEntre(limite, titulo.Vencimento()), 3, "dias para baixa");
        }
    }
    // Has to follow both calculations, because it replaces their results: the six positions of the
    // discount date then hold the three characters of diasBaixa and "000".
    if (movimento == QLatin1String("39")) {
        instrucoes.instrucao = QStringLiteral("0000");
        dataDesconto = diasBaixa + QStringLiteral("000");
    }

    // Days of negativação take precedence over protest days. An empty text becomes "00", a single
    // digit is filled to two and the two blanks pass unchanged.
    const QString diasProtesto =
        titulo.DiasDeNegativacao > 0
            ? layout::Num(titulo.DiasDeNegativacao, 2, "dias de negativação")
            : (instrucoes.diasProtesto.isEmpty()
                   ? QStringLiteral("00")
                   : instrucoes.diasProtesto.rightJustified(2, QChar('0')));
    // rightJustified does not shorten, so a term of 120 days arrives here with three characters
    // and is refused before it could shift the record.
    if (diasProtesto.size() > 2) {
        throw EFxBoleto(
            QStringLiteral("O campo dias de protesto excede 2 posições: %1").arg(diasProtesto));
    }
    const QString indicador = curto ? QStringLiteral(" ")
                              : titulo.TipoPagamento == tpNao_Aceita_Valor_Divergente
                                  ? QStringLiteral("N")
                                  : QStringLiteral("S");
    // Street, number and complement joined by ", "; an empty part leaves no separator behind.
    QStringList partesEndereco;
    for (const QString& parte : {sacado.Logradouro, sacado.Numero, sacado.Complemento}) {
        if (!parte.trimmed().isEmpty()) {
            partesEndereco.append(parte.trimmed());
        }
    }
    const QString endereco = partesEndereco.join(QStringLiteral(", "));
    // Taken before the record is appended, so it equals the position this detail will have in the
    // list, counted from 1.
    const int sequencia = static_cast<int>(remessa.size()) + 1;

    using enum TipoCampoCnab;
    // Positions 1-31 and 102-400 are the same in both forms; 32-101 differ.
    const QString inicio =
        Registro(31, QStringLiteral("detalhe CNAB 400"))
            .Montar({
                {1, 1, Fixo, curto ? "1" : "7", "tipo de registro"},
                {2, 2, Fixo, tipoCedente, "tipo de inscrição do cedente"},
                {4, 14, Inscricao, Documento(c.CNPJCPF()), "CNPJ/CPF do cedente"},
                {18, 4, Num, Ultimos(c.Agencia(), 4, "agência"), "agência"},
                {22, 1, Alfa, c.AgenciaDigito, "dígito da agência"},
                {23, 8, Num, Ultimos(c.Conta(), 8, "conta"), "conta"},
                {31, 1, Alfa, c.ContaDigito, "dígito da conta"},
            });
    // Without a convênio the modalidade is left out, even if one is configured.
    const QString variacao = convenio.isEmpty() ? QString() : c.Modalidade.trimmed();
    // Each form fills positions 32 to 101, so a position here plus 31 is the one in the record:
    // the guarantor mark at 51 or 57 falls on 82 or 88. The participant's control likewise starts
    // at 38 or 39 and the number at 63 or 64, the places LerDetalhes400 reads in a return. The two
    // must be kept in step.
    const QString meio =
        curto ? Registro(70, QStringLiteral("detalhe CNAB 400 (convênio de até 6 dígitos)"))
                    .Montar({
                        {1, 6, Num, convenio, "convênio"},
                        {7, 25, Alfa, titulo.SeuNumero, "controle do participante"},
                        {32, 11, Num, nn, "nosso número"},
                        {43, 1, Alfa, dv, "dígito do nosso número"},
                        {44, 4, Zeros},
                        {48, 3, Brancos},
                        {51, 1, Fixo, temAvalista ? "A" : " ", "indicativo de sacador avalista"},
                        {52, 3, Brancos},
                        {55, 3, Num, variacao, "variação da carteira"},
                        {58, 13, Zeros},
                    })
              : Registro(70, QStringLiteral("detalhe CNAB 400 (convênio de 7 dígitos)"))
                    .Montar({
                        {1, 7, Num, convenio, "convênio"},
                        {8, 25, Alfa, titulo.SeuNumero, "controle do participante"},
                        {33, 17, Num, nn, "nosso número"},
                        {50, 4, Zeros},
                        {54, 3, Brancos},
                        {57, 1, Fixo, temAvalista ? "A" : " ", "indicativo de sacador avalista"},
                        {58, 3, Brancos},
                        {61, 3, Num, variacao, "variação da carteira"},
                        {64, 7, Zeros},
                    });
    const QString fim =
        Registro(299, QStringLiteral("detalhe CNAB 400"))
            .Montar({
                // Positions below are those of the record less 101.
                {1, 5, Fixo, tipoCobranca, "tipo de cobrança"},                      // 102
                {6, 2, Num, Ultimos(titulo.Carteira(), 2, "carteira"), "carteira"},  // 107
                {8, 2, Fixo, movimento, "comando"},                                  // 109
                {10, 10, Alfa, titulo.NumeroDocumento, "número do título"},          // 111
                {20, 6, Data6, titulo.Vencimento(), "vencimento"},                   // 121
                {26, 13, Valor, titulo.ValorDocumento(), "valor do título"},         // 127
                {39, 3, Fixo, "001", "banco cobrador"},                              // 140
                {42, 4, Zeros},                                                      // 143
                {46, 1, Brancos},                                                    // 147
                {47, 2, Fixo, especie, "espécie do título"},                         // 148
                {49, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},         // 150
                {50, 6, Data6, titulo.DataDocumento, "data de emissão"},             // 151
                {56, 4, Fixo, instrucoes.instrucao, "instruções"},                   // 157
                {60, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},                                                      // 161
                {73, 6, Fixo, dataDesconto, "data limite do desconto"},                 // 174
                {79, 13, Valor, titulo.ValorDesconto, "valor do desconto"},             // 180
                {92, 13, Valor, titulo.ValorIOF, "valor do IOF"},                       // 193
                {105, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},        // 206
                {118, 2, Fixo, tipoPagador, "tipo de inscrição do sacado"},             // 219
                {120, 14, Inscricao, Documento(sacado.CNPJCPF), "CNPJ/CPF do sacado"},  // 221
                {134, 37, Alfa, sacado.NomeSacado, "nome do sacado"},                   // 235
                {171, 3, Brancos},                                                      // 272
                {174, 40, Alfa, endereco, "endereço do sacado"},                        // 275
                {214, 12, Alfa, sacado.Bairro.trimmed(), "bairro do sacado"},           // 315
                {226, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},             // 327
                {234, 15, Alfa, sacado.Cidade.trimmed(), "cidade do sacado"},           // 335
                {249, 2, Alfa, sacado.UF, "UF do sacado"},                              // 350
                {251, 40, Alfa, observacao, "observações"},                             // 352
                {291, 2, Fixo, diasProtesto, "dias para protesto"},                     // 392
                {293, 1, Fixo, indicador, "indicador de recebimento parcial"},          // 394
                {294, 6, Num, sequencia, "sequencial do registro"},                     // 395
            });
    QString detalhe = inicio + meio + fim;
    // The parts measure 31 + 70 + 299, and the joined text is checked once more since each was
    // built by itself.
    ConferirTamanhoRegistro(detalhe, 400, QStringLiteral("detalhe CNAB 400"));
    remessa.append(detalhe);

    // Type-5 records after the detail.
    if (movimento == QLatin1String("01")) {
        // A registration writes this record even without a fine: code 9 and a zero date then stand
        // for none, and the record still carries the days for the write-off. PercentualMulta holds
        // an amount when MultaValorFixo is set and a percentage otherwise, marked by code 1 or 2.
        const bool comMulta = titulo.PercentualMulta > 0;
        remessa.append(
            Registro(400, QStringLiteral("registro de multa (tipo 5)"))
                .Montar({
                    {1, 3, Fixo, "599", "tipo de registro e serviço"},
                    {4, 1, Fixo,
                     !comMulta               ? "9"
                     : titulo.MultaValorFixo ? "1"
                                             : "2",
                     "código da multa"},
                    {5, 6, Data6, comMulta ? titulo.DataMulta : TDateTime(0), "data da multa"},
                    {11, 12, Fixo, layout::Escalado(titulo.PercentualMulta, 12, "multa"), "multa"},
                    {23, 3, Fixo, diasBaixa, "dias para baixa"},
                    {26, 369, Brancos},
                    {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
                }));
        // Looks at the instructions as given on the title, not at the four characters in the
        // detail. The size of the list has grown by the fine record, so the sequence number
        // follows on.
        if (titulo.Instrucao1.trimmed() == QLatin1String("88") ||
            titulo.Instrucao2.trimmed() == QLatin1String("88")) {
            remessa.append(
                Registro(400, QStringLiteral("registro de negativação (tipo 5)"))
                    .Montar({
                        {1, 3, Fixo, "508", "tipo de registro e serviço"},
                        {4, 2, Num, titulo.OrgaoNegativador.trimmed(), "órgão negativador"},
                        {6, 389, Brancos},
                        {395, 6, Num, static_cast<int>(remessa.size()) + 1,
                         "sequencial do registro"},
                    }));
        }
    }
    // Stands outside the test for movement 01, so a payer with an e-mail address gets this record
    // with other movements too.
    if (!sacado.Email.isEmpty()) {
        remessa.append(
            Registro(400, QStringLiteral("registro de e-mail (tipo 5)"))
                .Montar({
                    {1, 3, Fixo, "501", "tipo de registro e serviço"},
                    {4, 136, Livre, sacado.Email, "e-mail do sacado"},
                    {140, 255, Brancos},
                    {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
                }));
    }
}

void TFxBancoBrasil::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

void TFxBancoBrasil::LerRetorno400(const QStringList& retorno) {
    // The file says which agreement it is of: a 7-digit convênio fills 150-156.
    LerDetalhes400(retorno, ConvenioLongo400(retorno));
}

// Names the header fields that are compared with the configured cedente. The format is recognised
// by the length of the first line, so the list must not be empty. For CNAB 240 the convênio at
// position 33, nine characters, is added to the common table.
TabelaBeneficiarioRetorno TFxBancoBrasil::BeneficiarioRetorno(const QStringList& retorno) {
    if (retorno[0].size() == 240) {
        TabelaBeneficiarioRetorno t = TFxBancoClass::BeneficiarioRetorno(retorno);
        t.Definir({ItemBeneficiario::Convenio, 0, 33, 9, Cedente().Convenio});
        return t;
    }
    // The convênio first, as the file's titles are sized by it; then the header's agency and
    // account and the first detail's CNPJ/CPF.
    TabelaBeneficiarioRetorno t;
    t.Definir(ConvenioCurtoOuLongo400(retorno));
    t.Acrescentar(BeneficiarioAgenciaContaHeader400(retorno));
    return t;
}

// Reads header and details into the title list. The flag longo comes from the file and selects the
// record types, the field positions and the source of the number. Settlement lines are read
// strictly; other occurrences may leave dates unset. The size settings changed here belong to the
// layout object and hold for this reading.
void TFxBancoBrasil::LerDetalhes400(const QStringList& retorno, bool longo) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 77, fpNumero);
    const QString nome = header.Aparado(47, 30);
    const QString agencia = header.Aparado(27, 4);
    const QString agenciaDigito = header.Copiar(31, 1);
    const QString conta = header.Aparado(32, 8);
    const QString contaDigito = header.Copiar(40, 1);
    // The convênio is compared by BeneficiarioRetorno.
    const QString convenio = longo ? header.Aparado(150, 7) : header.Aparado(41, 6);

    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(101, 7, 0));
    // A header without a date leaves DataArquivo as it was.
    if (header.Inteiro(95, 6, 0) > 0) {
        boleto.DataArquivo = header.Data(95, 2);
    }
    // Takes the identity from the file when asked to. This must happen before the details are
    // read, because the short form sizes each number by the cedente's convênio.
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetAgencia(agencia);
        c.AgenciaDigito = agenciaDigito;
        c.SetConta(conta);
        c.ContaDigito = contaDigito;
        c.CodigoCedente = convenio;
        c.Convenio = convenio;
    }

    boleto.ListadeBoletos.Clear();
    // Created with the working size before the next line changes it; in the other order it would
    // be given the reading size.
    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    fpTamanhoMaximoNossoNum = longo ? 20 : 11;
    // A 7-digit convênio's number is the 10 digits at 71-80 whatever convênio is configured: the
    // file of another agreement is read and then refused by BeneficiarioRetorno, naming both.
    const TamanhoLeitura leitura(tamanhoLeitura_, longo ? 10 : 0);

    // The first and the last line are header and trailer and are skipped by position, so a file
    // with just those two yields an empty list.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        const QString tipo = linha.Copiar(1, 1);
        // Type 7 details are accepted in the long form alone; further record types create no
        // title.
        if (tipo != QLatin1String("1") && !(longo && tipo == QLatin1String("7"))) {
            continue;
        }
        const int codigo = static_cast<int>(linha.Inteiro(109, 2, 0));
        const bool liquidacao = (codigo >= 5 && codigo <= 8) || codigo == 15 || codigo == 46;
        // Set before the dates and amounts are read, so that it applies to them. Codes 5 to 8, 15
        // and 46 count as settlements, where a damaged amount would mean money booked wrongly.
        linha.SetEstrita(liquidacao);

        TFxTitulo* t = boleto.CriarTituloNaLista();
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
        t->SeuNumero = linha.Copiar(longo ? 39 : 38, 25);
        t->NumeroDocumento = linha.Copiar(117, 10);
        // For a settlement the date is read even when its digits give 0, which puts the field
        // under the strict reading; on other lines a zero date is simply left out. The due date
        // below follows the same rule.
        if (linha.Inteiro(111, 6, 0) > 0 || liquidacao) {
            t->DataOcorrencia = linha.Data(111, 2);
        }
        if (linha.Inteiro(147, 6, 0) > 0 || liquidacao) {
            const TDateTime v = linha.Data(147, 2);
            if (v > 0) {
                t->SetVencimento(v);
            }
        }
        t->SetValorDocumento(linha.Valor(153, 13));
        t->ValorIOF = linha.Valor(215, 13);
        t->ValorAbatimento = linha.Valor(228, 13);
        t->ValorDesconto = linha.Valor(241, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        // The carteira has to precede the number, because the size of the number depends on it and
        // an empty carteira is refused.
        t->SetCarteira(linha.Copiar(107, 2));
        if (longo) {
            // These are the last ten digits of the 17 at 64 to 80; the first seven are the
            // convênio.
            t->SetNossoNumero(linha.Copiar(71, 10));
            if (tipo == QLatin1String("7")) {
                switch (linha.Inteiro(81, 1, 0)) {
                    case 2:
                        t->CaracTitulo = tcVinculada;
                        break;
                    case 4:
                        t->CaracTitulo = tcDescontada;
                        break;
                    case 7:
                        t->CaracTitulo = tcDiretaEspecial;
                        break;
                    case 8:
                        t->CaracTitulo = tcVendor;
                        break;
                    default:
                        t->CaracTitulo = tcSimples;
                        break;
                }
            }
        } else {
            // The number is the last digits of 63-73, as many as the convênio gives it.
            const int tamanho = std::clamp(
                CalcularTamMaximoNossoNumero(t->Carteira(), QString(), c.Convenio), 1, 11);
            // Copies backwards from position 73: a size of 5 reads 69 to 73, 7 reads 67 to 73 and
            // 11 reads 63 to 73. The clamp keeps the start inside the field.
            t->SetNossoNumero(linha.Copiar(74 - tamanho, tamanho));
        }
        t->ValorDespesaCobranca = linha.Valor(182, 7);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        // Unlike the two dates above, a missing credit date is accepted for settlements as well.
        if (linha.Inteiro(176, 6, 0) > 0) {
            t->DataCredito = linha.Data(176, 2);
        }

        if (liquidacao) {
            // The long form keeps the two characters of the file, the short one drops the zero:
            // code 6 becomes "06" or "6".
            t->CodigoLiquidacao = longo ? linha.Copiar(109, 2) : QString::number(codigo);
            t->CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t->OcorrenciaOriginal.Tipo);
        }
        // Codes 2 to 10 and 85 carry a motive in both forms. Beyond that the long form adds 86
        // alone and the short one everything from 86 up, so code 96 has a motive just in the short
        // form.
        const bool comMotivo =
            (codigo >= 2 && codigo <= 10) || codigo == 85 || (longo ? codigo == 86 : codigo >= 85);
        if (comMotivo) {
            const int pos = longo ? 87 : 81;
            const QString motivo = linha.Copiar(pos, 2);
            int n = 0;
            // A blank motive counts as 0. One that is not a number, or is negative, is reported
            // through Falhar with its positions in the short form and read as 0 in the long one.
            if (!motivo.trimmed().isEmpty()) {
                bool ok = false;
                n = motivo.trimmed().toInt(&ok);
                if (!ok || n < 0) {
                    if (!longo) {
                        linha.Falhar(pos, 2, QStringLiteral("motivo inválido"));
                    }
                    n = 0;
                }
            }
            // The characters are stored as they came, even when the description was looked up with
            // 0, so the two lists keep the same length and order.
            t->MotivoRejeicaoComando.append(motivo);
            t->DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, n));
        }
    }
}

}  // namespace banking
