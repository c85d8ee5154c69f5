/*
 * Writes Santander's CNAB 400 remittance and reads the matching return, with the code tables and
 * printed fields that both formats share. A remittance is built header first, then the titles,
 * then the trailer: the header clears the running total, each title adds to it and the trailer
 * writes it out. Records take their sequence from the size of the list they join, so that list
 * must hold this file's records and nothing else. A return is checked for its bank number before
 * it changes the beneficiary or the title list.
 */
#include "banking/santander/core/fx_banco_santander.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_campos240.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/texto_remessa.h"
#include "platform/fxutil/texto.h"

namespace banking {

using layout::Documento;
using platform::fxutil::SomenteNumeros;

namespace {

// 1 January 2000 as a day count: an earlier date is written as zeros.
constexpr TDateTime k2000 = 36526;

// Text that is blank, not a number, negative or too large gives 0, so callers can switch on the
// result without a separate error path. Leading zeros and outer spaces don't matter: " 004 " gives
// 4.
std::int64_t InteiroOuZero(const QString& texto) {
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? n : 0;
}

// Used for the discount dates of the CNAB 400 detail, where an unset or very old date must not
// come out as a real day.
TDateTime DesdeDoisMil(TDateTime data) {
    return data < k2000 ? TDateTime(0) : data;
}

// The fine as a percentage of the document value: the layout carries only the code "4".
double PercentualMulta(const TFxTitulo& titulo) {
    // With MultaValorFixo set, the title's PercentualMulta field holds an amount of money and not
    // a rate. A fine of 5.00 on a document of 250.00 becomes 5 / 250 * 100 = 2 percent. A document
    // value of zero gives 0, which avoids the division.
    if (titulo.MultaValorFixo) {
        const double valor = titulo.ValorDocumento().ToDouble();
        return valor > 0 ? titulo.PercentualMulta / valor * 100.0 : 0;
    }
    return titulo.PercentualMulta;
}

}  // namespace

// Sets the bank's constants in the fields inherited from the base class. Some widths are repeated
// as literals further down: the 12 digits of the nosso número in MontarCampoNossoNumero and the 11
// of the account in LerRetorno400, so a change here has to be made there too.
TFxBancoSantander::TFxBancoSantander(TFxBanco* AOwner)
    : TFxBancoOcorrenciasPorFormato<TFxBancoClass>(AOwner) {
    fpNumero = 33;
    fpDigito = 7;
    fpNome = QStringLiteral("BANCO SANTANDER");
    fpTamanhoMaximoNossoNum = 12;
    fpTamanhoCarteira = 3;
    fpTamanhoConta = 11;
    fpCodigosMoraAceitos = QStringLiteral("123456");
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 30;
    fpDensidadeGravacao = QStringLiteral("0");
    fpModuloMultiplicadorInicial = 0;
    fpModuloMultiplicadorFinal = 9;
    fpModuloMultiplicadorAtual = 0;
    // Returns under the number of the former Banco Santander (Brasil) are this bank's too.
    fpNumeroCorrespondente = 353;
}

void RegistrarLayoutSantander() {
    // The factory makes a new object on each call, so the running total of a remittance belongs to
    // one instance and is not shared between owners.
    RegistrarLayout(cobSantander,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoSantander>(dono); });
}

QString TFxBancoSantander::MontarBaseDigitoNossoNumero(const TFxTitulo& titulo) {
    // In CNAB 400 the detail carries just the last seven digits at 63-69, and the check digit at
    // 70 has to be worked out over those same seven. For 123456789012 the base is 6789012; a short
    // number such as 45 is filled to 0000045. The other formats use the number as it stands.
    if (FxBoleto().LayoutRemessa == c400) {
        return titulo.NossoNumero().right(7).rightJustified(7, QChar('0'));
    }
    return titulo.NossoNumero();
}

QString TFxBancoSantander::CarteiraDoBanco(const QString& carteira) {
    // The switch is on the numeric value, so "5", "05" and "005" all give "101". A carteira that
    // is not a number counts as 0 and, like other unlisted values, comes back exactly as it was
    // passed, spaces included.
    switch (InteiroOuZero(carteira)) {
        case 4:
            return QStringLiteral("102");
        case 5:
            return QStringLiteral("101");
        case 6:
            return QStringLiteral("201");
        default:
            return carteira;
    }
}

QString TFxBancoSantander::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    // The number is filled to 12 digits, then a space and the check digit follow: 123 with digit 5
    // reads "000000000123 5". When the web service version is "V1" the digit is left out.
    // DefineCampoLivreCodigoBarras also builds on this text, so a change of format here reaches
    // the barcode.
    QString r = titulo.NossoNumero().rightJustified(12, QChar('0'));
    if (FxBoleto().Configuracoes.WebService.VersaoDF != QLatin1String("V1")) {
        r += QChar(' ') + CalcularDigitoVerificador(titulo);
    }
    return r;
}

QString TFxBancoSantander::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    // Agency 1234 with digit 5 and beneficiary 9876543 reads "1234-5/9876543". The parts are
    // joined as they are stored, with no filling or trimming.
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') + c.CodigoCedente;
}

QString TFxBancoSantander::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    // The parts add up to the 25 positions of a barcode free field: 1 + 7 + 13 + 1 + 3.
    // SomenteNumeros takes out the space that MontarCampoNossoNumero puts before the check digit,
    // which leaves 12 digits and the check digit for the field of 13.
    return QStringLiteral("9") + layout::Num(c.CodigoCedente.trimmed(), 7, "código do cedente") +
           layout::Num(SomenteNumeros(MontarCampoNossoNumero(titulo)), 13, "nosso número") +
           QStringLiteral("0") + layout::Num(c.Modalidade.trimmed(), 3, "modalidade");
}

// The two formats number the species differently, so the table must follow the layout in use: "DM"
// is "02" in CNAB 240 but "01" in CNAB 400. Abbreviations are matched exactly, in upper case,
// after outer spaces are removed.
QString TFxBancoSantander::DefineEspecieDoc(const TFxTitulo& titulo) {
    const QString e = titulo.EspecieDoc.trimmed();
    struct Linha {
        const char* sigla;
        const char* codigo;
    };
    if (FxBoleto().LayoutRemessa == c240) {
        static const Linha k240[] = {{"DM", "02"},  {"DS", "04"}, {"NP", "12"},  {"NR", "13"},
                                     {"RC", "17"},  {"AP", "20"}, {"BCC", "31"}, {"BDP", "32"},
                                     {"BDA", "33"}, {"CH", "97"}, {"ND", "98"}};
        for (const Linha& l : k240) {
            if (e == QLatin1String(l.sigla)) {
                return QString::fromLatin1(l.codigo);
            }
        }
        // A title may already hold the bank's code instead of an abbreviation. It passes unchanged
        // if it is in this list; other text, an empty species included, ends in the exception
        // below.
        static const char* const kCodigos[] = {"02", "04", "12", "13", "17", "20", "97", "98"};
        for (const char* c : kCodigos) {
            if (e == QLatin1String(c)) {
                return e;
            }
        }
        throw EFxBoleto(QStringLiteral("Espécie de documento informada incorretamente!"));
    }
    // CNAB 400 is more lenient than CNAB 240: what the table doesn't know is returned as it came,
    // so a title that already holds a code such as "01" keeps it.
    static const Linha k400[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"},  {"RC", "05"},
                                 {"DS", "06"}, {"LC", "07"}, {"BDP", "08"}, {"BCC", "19"}};
    for (const Linha& l : k400) {
        if (e == QLatin1String(l.sigla)) {
            return QString::fromLatin1(l.codigo);
        }
    }
    return e;
}

QString TFxBancoSantander::CodigoTipoPagador(const TFxTitulo& titulo) {
    // Types without a case give "00", so the two-position field at 219 of the CNAB 400 detail is
    // filled in either case.
    switch (titulo.Sacado.TipoPessoa) {
        case pFisica:
            return QStringLiteral("01");
        case pJuridica:
            return QStringLiteral("02");
        case pOutras:
            return QStringLiteral("99");
        default:
            return QStringLiteral("00");
    }
}

QString TFxBancoSantander::CodigoCaracteristicaTitulo(const TFxTitulo& titulo) {
    // Several kinds of collection share code "5", so the code can't be turned back into a single
    // CaracTitulo. Kinds without a case go out as "1".
    switch (titulo.CaracTitulo) {
        case tcVinculada:
        case tcDireta:
        case tcSimplesRapComReg:
            return QStringLiteral("5");
        case tcCaucionada:
            return QStringLiteral("3");
        case tcDescontada:
            return QStringLiteral("4");
        case tcCaucionadaRapComReg:
            return QStringLiteral("6");
        default:
            return QStringLiteral("1");
    }
}

QString TFxBancoSantander::CodigoTipoPrazoProtesto(const TFxTitulo& titulo) {
    // A title with neither calendar nor working days chosen gets "0".
    switch (titulo.TipoDiasProtesto) {
        case diCorridos:
            return QStringLiteral("1");
        case diUteis:
            return QStringLiteral("2");
        default:
            return QStringLiteral("0");
    }
}

QString TFxBancoSantander::CodigoCarteira400(const TFxTitulo& titulo) const {
    const QString carteira = titulo.Carteira().trimmed();
    auto eh = [&carteira](const char* a, const char* b) {
        return carteira == QLatin1String(a) || carteira == QLatin1String(b);
    };
    // This test must come before the next one, which matches the same carteiras: "101" is "1" when
    // the bank issues the slip and "5" otherwise. The choice reaches further than position 108,
    // since GerarRegistroTransacao400 fills in the collecting agency for code "5" alone.
    if (Cedente().ResponEmissao == tbBancoEmite && eh("101", "005")) {
        return QStringLiteral("1");
    }
    if (eh("101", "005")) {
        return QStringLiteral("5");
    }
    if (eh("201", "006")) {
        return QStringLiteral("6");
    }
    if (eh("102", "004")) {
        return QStringLiteral("4");
    }
    // The field is one character wide, so an unlisted carteira is cut to its first character
    // ("104" gives "1") and an empty one becomes "0".
    return carteira.isEmpty() ? QStringLiteral("0") : carteira.left(1);
}

TFxBancoSantander::Instrucoes400 TFxBancoSantander::CalcularInstrucoes400(const TFxTitulo& titulo) {
    Instrucoes400 r{titulo.Instrucao1.trimmed(), titulo.Instrucao2.trimmed(), QStringLiteral("00")};
    // A protest date of zero means none was set. A date on or before the due date is ignored as
    // well, which leaves the days at "00" and both instructions as the title has them.
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        // With a due date of 10 March and a protest date of 15 March the days are "05".
        r.diasProtesto = layout::Num(DiasEntre(titulo.Vencimento(), titulo.DataProtesto()), 2,
                                     "dias de protesto");
        // If either instruction is already "06" nothing is added, so the code never appears twice
        // through this step. Otherwise an empty first instruction takes it; if the first is
        // filled, the second becomes "06" in place of what it held.
        if (r.instrucao1 != QLatin1String("06") && r.instrucao2 != QLatin1String("06")) {
            if (!r.instrucao1.isEmpty()) {
                r.instrucao2 = QStringLiteral("06");
            } else {
                r.instrucao1 = QStringLiteral("06");
            }
        }
    }
    return r;
}

void TFxBancoSantander::GerarRegistroHeader400(int, QStringList& remessa) {
    // One object can write several files. Without this reset the trailer of the second would
    // include the titles of the first.
    totalTitulos400_ = Currency();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // The sequence is fixed at 000001, so the header has to be the first entry of the list; the
    // later records count on from its size.
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Fixo, "COBRANCA       ", "serviço"},
                           {27, 20, Num, c.CodigoTransmissao.trimmed(), "código de transmissão"},
                           {47, 30, Alfa, c.Nome, "nome do cedente"},
                           {77, 3, Fixo, "033", "número do banco"},
                           {80, 15, Fixo, "SANTANDER      ", "nome do banco"},
                           {95, 6, Fixo, FxBoleto().Agora().toString(QStringLiteral("ddMMyy")),
                            "data de gravação"},
                           {101, 16, Zeros},
                           {117, 275, Brancos},
                           {392, 3, Zeros},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

// Writes the records of one title in file order: the detail "1", the PIX record "8" if the
// beneficiary has a key, then one or two message records "2". The title is only read here;
// adjusted instructions and codes are kept in locals.
void TFxBancoSantander::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const QString carteira = CodigoCarteira400(titulo);
    // Agency 1234 with digit 5 gives "12345". Under the other carteira codes the field stays at
    // zeros.
    const QString agenciaCobradora =
        carteira == QLatin1String("5")
            ? layout::Num(SomenteNumeros(c.Agencia()) + c.AgenciaDigito.trimmed(), 5,
                          "agência cobradora")
            : QStringLiteral("00000");
    // Added once for each title, however many records it takes, since the trailer's amount is of
    // titles and not of lines.
    totalTitulos400_ += titulo.ValorDocumento();
    const QString digito = CalcularDigitoVerificador(titulo);
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const QString especie = DefineEspecieDoc(titulo);
    const Instrucoes400 instrucoes = CalcularInstrucoes400(titulo);
    // This looks at the title's own field, which is a rate or an amount; the rate for the record
    // comes from the PercentualMulta function. Code "4" at 78 and the rate at 79-82 therefore
    // appear together, and without a fine both are zero.
    const bool comMulta = titulo.PercentualMulta > 0;
    const QString conta = SomenteNumeros(c.Conta());
    // The layout has a separate one-character place, 384, for the last digit of the account.
    // LerRetorno400 does the reverse and joins position 384 to the digits it reads at 22-29. An
    // account without digits gives "0", so the field is not left empty.
    const QString ultimoDaConta = conta.isEmpty() ? QStringLiteral("0") : conta.right(1);

    using enum TipoCampoCnab;
    // The nosso número at 63-69 is cut to the same seven digits that MontarBaseDigitoNossoNumero
    // uses for the check digit at 70, so the two must change together. The sequence is the list
    // size plus one, read before this record joins it: after the header alone, the first detail is
    // 000002.
    remessa.append(
        Registro(400, QStringLiteral("detalhe CNAB 400"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 2, Fixo, c.TipoInscricao() == pJuridica ? "02" : "01",
                 "tipo de inscrição do cedente"},
                {4, 14, Inscricao, Documento(c.CNPJCPF()), "CNPJ/CPF do cedente"},
                {18, 20, Num, c.CodigoTransmissao.trimmed(), "código de transmissão"},
                {38, 25, Alfa, titulo.SeuNumero, "controle do participante"},
                {63, 7, Num, titulo.NossoNumero().right(7), "nosso número"},
                {70, 1, Num, digito, "dígito do nosso número"},
                {71, 6, Data6, DesdeDoisMil(titulo.DataAbatimento), "data do segundo desconto"},
                {77, 1, Brancos},
                {78, 1, Fixo, comMulta ? "4" : "0", "informação de multa"},
                {79, 4, Fixo, layout::Escalado(comMulta ? PercentualMulta(titulo) : 0, 4, "multa"),
                 "percentual de multa"},
                {83, 2, Zeros},
                {85, 13, Zeros},
                {98, 4, Brancos},
                {102, 6, Data6, titulo.DataMulta > 0 ? titulo.DataMulta : TDateTime(0),
                 "data da multa"},
                {108, 1, Fixo, carteira, "código da carteira"},
                {109, 2, Num, movimento, "código da ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "seu número"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Fixo, "033", "banco cobrador"},
                {143, 5, Fixo, agenciaCobradora, "agência cobradora"},
                {148, 2, Num, especie, "espécie do documento"},
                {150, 1, Fixo, "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 2, Num, instrucoes.instrucao1, "primeira instrução"},
                {159, 2, Num, instrucoes.instrucao2, "segunda instrução"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, DesdeDoisMil(titulo.DataDesconto), "data limite do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
                {221, 14, Inscricao, Documento(sacado.CNPJCPF), "CNPJ/CPF do sacado"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {275, 40, Alfa, sacado.Logradouro + QChar(' ') + sacado.Numero,
                 "endereço do sacado"},
                {315, 12, Alfa, sacado.Bairro, "bairro do sacado"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 15, Alfa, sacado.Cidade, "cidade do sacado"},
                {350, 2, Alfa, sacado.UF, "UF do sacado"},
                {352, 30, Brancos},
                {382, 2, Fixo, " I", "identificador do complemento"},
                {384, 1, Fixo, ultimoDaConta, "complemento da conta"},
                {385, 1, Num, c.ContaDigito.trimmed().right(1), "dígito da conta"},
                {386, 6, Brancos},
                {392, 2, Fixo, instrucoes.diasProtesto, "dias de protesto"},
                {394, 1, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));

    if (c.PIX.TipoChavePIX != tchNenhuma) {
        QString tipoPagamento;
        // The record accepts three payment types. Others raise an exception instead of going out
        // under a code that would mean something else.
        switch (titulo.TipoPagamento) {
            case tpAceita_Qualquer_Valor:
                tipoPagamento = QStringLiteral("01");
                break;
            case tpAceita_Valores_entre_Minimo_Maximo:
                tipoPagamento = QStringLiteral("02");
                break;
            case tpNao_Aceita_Valor_Divergente:
                tipoPagamento = QStringLiteral("03");
                break;
            default:
                throw EFxBoleto(QStringLiteral(
                    "O campo tipo de pagamento do registro PIX não aceita \"somente valor "
                    "mínimo\"."));
        }
        // The detail is already in the list, so this record numbers itself one higher. The
        // document value is written as both the maximum and the minimum, whichever payment type
        // was chosen.
        remessa.append(
            Registro(400, QStringLiteral("registro PIX (tipo 8)"))
                .Montar({
                    {1, 1, Fixo, "8", "tipo de registro"},
                    {2, 2, Fixo, tipoPagamento, "tipo de pagamento"},
                    {4, 2, Num, titulo.QtdeParcelas, "quantidade de parcelas"},
                    {6, 1, Fixo, "2", "tipo de valor"},
                    {7, 13, Valor, titulo.ValorDocumento(), "valor máximo"},
                    {20, 5, Zeros},
                    {25, 13, Valor, titulo.ValorDocumento(), "valor mínimo"},
                    {38, 5, Zeros},
                    {43, 1, Fixo, CodigoTipoChavePix(c.PIX.TipoChavePIX), "tipo da chave PIX"},
                    {44, 77, Livre, c.PIX.Chave, "chave PIX"},
                    {121, 35, Livre, titulo.QrCode.txId, "txid"},
                    {156, 239, Brancos},
                    {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
                }));
    }

    // Message records: the first always, the second for lines 4 to 6.
    auto mensagens = [&](int primeira) {
        // The sequence is read from the list when the lambda runs, so each result must be appended
        // before the next call, or two records would share a number. After a header and a detail
        // the first message record is 000003 and the second 000004; a PIX record moves both up by
        // one. Message lines that the title doesn't have are written as blanks.
        return Registro(400, QStringLiteral("registro de mensagens (tipo 2)"))
            .Montar({
                {1, 1, Fixo, "2", "tipo de registro"},
                {2, 16, Brancos},
                {18, 20, Num, c.CodigoTransmissao.trimmed(), "código de transmissão"},
                {38, 10, Brancos},
                {48, 2, Fixo, "01", "mensagem"},
                {50, 50, Alfa, titulo.Mensagem.value(primeira), "mensagem"},
                {100, 2, Fixo, "02", "mensagem"},
                {102, 50, Alfa, titulo.Mensagem.value(primeira + 1), "mensagem"},
                {152, 2, Fixo, "02", "mensagem"},
                {154, 50, Alfa, titulo.Mensagem.value(primeira + 2), "mensagem"},
                {204, 179, Brancos},
                {383, 1, Fixo, "I", "identificador do complemento"},
                {384, 1, Fixo, ultimoDaConta, "complemento da conta"},
                {385, 1, Fixo,
                 c.ContaDigito.trimmed().isEmpty() ? QStringLiteral("0")
                                                   : c.ContaDigito.trimmed().right(1),
                 "dígito da conta"},
                {386, 9, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            });
    };
    remessa.append(mensagens(0));
    if (!titulo.Mensagem.value(3).isEmpty() || !titulo.Mensagem.value(4).isEmpty() ||
        !titulo.Mensagem.value(5).isEmpty()) {
        remessa.append(mensagens(3));
    }
}

void TFxBancoSantander::GerarRegistroTrailler400(QStringList& remessa) {
    using enum TipoCampoCnab;
    // The trailer counts itself, so the number of records and its own sequence are the same: a
    // header, a detail and a message record give 4.
    const int linhas = static_cast<int>(remessa.size()) + 1;
    remessa.append(Registro(400, QStringLiteral("trailer CNAB 400"))
                       .Montar({
                           {1, 1, Fixo, "9", "tipo de registro"},
                           {2, 6, Num, linhas, "quantidade de registros"},
                           {8, 13, Valor, totalTitulos400_, "valor total dos títulos"},
                           {21, 374, Zeros},
                           {395, 6, Num, linhas, "sequencial do registro"},
                       }));
}

// Reads the file in two stages: first the header and first detail, for the file's date, number and
// beneficiary, then each line between header and trailer, for the titles.
void TFxBancoSantander::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    // A field that can't be read as a number gives -1, which matches neither bank number and so is
    // refused. The test comes before the first change to the boleto, so a file from another bank
    // leaves the titles already loaded in place.
    const auto banco = header.Inteiro(77, 3, -1);
    if (banco != 33 && banco != 353) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    const QString nome = header.Aparado(47, 30);
    const QString agencia = primeiro.Aparado(18, 4);
    // Eight digits and the one at 384 make nine, then zeros fill the width to eleven: "01234567"
    // and "8" give "00012345678".
    const QString conta = (SomenteNumeros(primeiro.Aparado(22, 8)) + primeiro.Copiar(384, 1))
                              .rightJustified(11, QChar('0'));
    const QString digitoConta = primeiro.Copiar(385, 1);
    // Type 1 is a CPF. The field at 4-17 is 14 wide and a CPF has 11 digits placed at its right
    // end, so reading starts at 7 to leave out the three filling zeros.
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 1;
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);
    // A date of zeros leaves both dates as they were.
    if (header.Inteiro(95, 6, 0) > 0) {
        boleto.DataArquivo = header.Data(95, 2);
        boleto.DataCreditoLanc = boleto.DataArquivo;
    }
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(392, 3, 0));

    // The beneficiary takes the file's data only when asked to; otherwise BeneficiarioRetorno
    // has compared them.
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        c.SetAgencia(agencia);
        c.AgenciaDigito = QStringLiteral("0");
        c.SetConta(conta);
        c.ContaDigito = digitoConta;
        c.CodigoCedente = header.Copiar(109, 9);
        c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    }

    boleto.ListadeBoletos.Clear();
    // Points to the title of the latest detail, because a PIX line carries no title number that is
    // read here and belongs to the detail before it.
    TFxTitulo* ultimo = nullptr;
    // Header and trailer are left out by position, not by type. An empty file or one with just
    // those two lines gives no titles.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        const QString tipo = linha.Copiar(1, 1);
        // In a return, type "2" is the PIX line with the address and txid, unlike the remittance,
        // where "2" holds messages. It is passed over when no detail has come yet or when either
        // text is blank.
        if (tipo == QLatin1String("2")) {
            const QString url = linha.Aparado(3, 77);
            const QString txId = linha.Aparado(80, 35);
            if (ultimo != nullptr && !url.isEmpty() && !txId.isEmpty()) {
                ultimo->QrCode.PIXQRCodeDinamico(url, txId, *ultimo);
            }
            continue;
        }
        if (tipo != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        ultimo = t;
        t->OcorrenciaOriginal.Tipo =
            CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(109, 2, 0)));
        // The occurrence has to be known first, and the mode must be set before the dates and
        // amounts are read. On a settlement line the occurrence and due dates are read even when
        // their digits are zero; on other lines a zero date is skipped.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
        t->SeuNumero = linha.Copiar(38, 25);
        // The eighth character, at 70, is the check digit; it is kept only when the full number is
        // asked for.
        t->SetNossoNumero(boleto.LerNossoNumeroCompleto ? linha.Copiar(63, 8)
                                                        : linha.Copiar(63, 7));
        t->SetCarteira(linha.Copiar(108, 1));
        if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
            t->DataOcorrencia = linha.Data(111, 2);
        }
        t->NumeroDocumento = linha.Copiar(117, 10);
        if (linha.Inteiro(147, 6, 0) > 0 || linha.Estrita()) {
            const TDateTime v = linha.Data(147, 2);
            // A date that reads as zero doesn't replace the title's due date.
            if (v > 0) {
                t->SetVencimento(v);
            }
        }
        t->SetValorDocumento(linha.Valor(153, 13));
        t->EspecieDoc = CodEspecieDocToTipo(linha.Copiar(174, 2));
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        // The line has two amounts that count as interest here, at 202-214 and 267-279; they are
        // added before the conversion to double.
        t->ValorMoraJuros = (linha.Valor(202, 13) + linha.Valor(267, 13)).ToDouble();
        t->ValorIOF = linha.Valor(215, 13);
        t->ValorAbatimento = linha.Valor(228, 13);
        t->ValorDesconto = linha.Valor(241, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        // Only an "N" means not accepted; a blank or another letter counts as accepted.
        t->Aceite = linha.Copiar(294, 1) == QLatin1String("N") ? atNao : atSim;
        if (linha.Inteiro(296, 6, 0) > 0) {
            t->DataCredito = linha.Data(296, 2);
        }
        t->Sacado.NomeSacado = linha.Copiar(302, 36);
        // The number at 135-136 just tells whether there are reasons to read; it doesn't limit the
        // loop, which looks at all three places, 137, 140 and 143.
        if (linha.Inteiro(135, 2, 0) > 0) {
            for (int pos = 137; pos <= 143; pos += 3) {
                const QString codigo = linha.Copiar(pos, 3);
                if (codigo == QLatin1String("   ")) {
                    continue;
                }
                // Code and description are added together, so the same index in both lists refers
                // to the same reason. The code is kept as text, while the lookup takes its number:
                // "012" is looked up as 12, and a code with letters as 0. The occurrence goes
                // along because the lookup depends on it too.
                t->MotivoRejeicaoComando.append(codigo);
                t->DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
                    t->OcorrenciaOriginal.Tipo, static_cast<int>(InteiroOuZero(codigo))));
            }
        }
    }
}

}  // namespace banking
