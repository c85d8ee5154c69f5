// Votorantim layout: identity, nosso número and its digit, barcode, printed fields, the CNAB 400
// remittance and return.
#include "banking/votorantim/core/fx_banco_votorantim.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// The comparison ignores blanks around the text but not case: " DS " gives 08, while "ds" gives
// 01.
QString Especie(const QString& especieDoc) {
    const QString especie = especieDoc.trimmed();
    if (especie == QLatin1String("DS")) {
        return QStringLiteral("08");
    }
    if (especie == QLatin1String("CC")) {
        return QStringLiteral("31");
    }
    // A species outside the two above, the empty one included, goes as 01 and is not refused. The
    // return reads 01 back as DM.
    return QStringLiteral("01");
}

// A payer without a person kind is not refused here; it goes as 03.
QString TipoPagador(TFxPessoa pessoa) {
    switch (pessoa) {
        case pFisica:
            return QStringLiteral("01");
        case pJuridica:
            return QStringLiteral("02");
        default:
            return QStringLiteral("03");
    }
}

}  // namespace

// The base class holds the CNAB 240 side and refuses it with this message, so only the 400 methods
// are written here. The sizes below describe the bank's fields to the shared code.
TFxBancoVotorantim::TFxBancoVotorantim(TFxBanco* AOwner)
    : TFxApenas400<TFxBancoClass>("CNAB 240 não implementado.", AOwner) {
    fpNome = QStringLiteral("Banco Votorantim");
    fpNumero = 655;
    fpDigito = 6;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 10;
    fpTamanhoCarteira = 3;
    // The title may hold 10 digits, and the remittance sends them in full, but slip and barcode
    // accept only 9 significant ones through NossoNumeroNove.
    fpTamanhoMaximoNossoNum = 10;
    fpLayoutVersaoArquivo = 87;
    fpLayoutVersaoLote = 45;
}

void RegistrarLayoutVotorantim() {
    // The factory receives the owning TFxBanco and hands a new layout object to the caller through
    // a unique_ptr.
    RegistrarLayout(cobBancoVotorantim,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoVotorantim>(dono); });
}

QString TFxBancoVotorantim::NossoNumeroNove(const TFxTitulo& titulo, const char* campo) const {
    // Leading zeros go first, so that a number stored with 10 positions still fits in 9:
    // 0000000123 becomes 123 and then 000000123. With 1234567890 ten digits remain and the number
    // is refused.
    return CampoNumerico(SemZerosAEsquerda(SomenteNumeros(titulo.NossoNumero())), 9, campo);
}

// Modulus 11 with weights 2 to 9: remainder 0 gives "1", remainder 1 gives "0".
QString TFxBancoVotorantim::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // Only digits enter the sum, since the loop takes each character's distance from '0'. Leading
    // zeros add nothing, so the 9 and 10 digit forms of a number share one digit. An empty number
    // sums to 0 and gives "1".
    const QString numero = SomenteNumeros(titulo.NossoNumero());
    int soma = 0;
    int peso = 2;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        soma += (numero[i].unicode() - '0') * peso;
        // The weight starts at 2 on the last digit and returns to 2 after 9, so the ninth digit
        // from the right weighs 2 and the tenth 3.
        peso = peso == 9 ? 2 : peso + 1;
    }
    // For 123 the sum is 3*2 + 2*3 + 1*4 = 16, remainder 5, and the digit is 11 - 5 = 6.
    // Remainders 2 to 10 give 9 down to 1.
    const int resto = soma % 11;
    if (resto == 0) {
        return QStringLiteral("1");
    }
    if (resto == 1) {
        return QStringLiteral("0");
    }
    return QString::number(11 - resto == 10 ? 1 : 11 - resto);
}

// The printed number is the same nine digits that the barcode carries, without the check digit.
QString TFxBancoVotorantim::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return NossoNumeroNove(titulo, "nosso número");
}

// Agency 1234, account 12345 and digit 6 print as "01234 / 000123456": the account takes eight
// positions and its digit follows with no separator. The title plays no part.
QString TFxBancoVotorantim::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return CampoNumerico(c.Agencia().right(5), 5, "agência") + QStringLiteral(" / ") +
           CampoNumerico(SemZerosAEsquerda(SomenteNumeros(c.Conta())), 8, "conta") +
           CampoNumerico(c.ContaDigito.left(1), 1, "dígito da conta");
}

QString TFxBancoVotorantim::MontarCodigoBarras(const TFxTitulo& titulo) {
    // These are the 43 digits without the check digit: 4 for the opening, 4 for the due date
    // factor, 10 for the amount and 25 for the free field (convênio 10, the fixed 500, nosso
    // número 10, the fixed 00). The nosso número is held to 9 digits first and then padded to 10,
    // so its first digit there is 0.
    const QString texto =
        QStringLiteral("6559") + MontarFatorVencimento(titulo.Vencimento()) +
        CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
        CampoNumerico(Cedente().Convenio.trimmed(), 10, "convênio do código de barras") +
        QStringLiteral("500") +
        CampoNumerico(NossoNumeroNove(titulo, "nosso número do código de barras"), 10,
                      "nosso número do código de barras") +
        QStringLiteral("00");
    // The digit is computed over the 43 digits and then inserted as the fifth, which makes 44.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

void TFxBancoVotorantim::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    // The counters belong to one file, so they restart with its header, before the first detail.
    ReiniciarContadores();
    // A rolling counter of three positions: its last three digits.
    const QString numero = QString::number(numeroRemessa).rightJustified(3, QChar('0')).right(3);
    // The clock is read once, so that the whole header carries the same moment even if it is
    // written around midnight.
    const TDateTime agora = platform::base::DateTimeToTDateTime(FxBoleto().Agora());
    using enum TipoCampoCnab;
    // The number above wraps: 7 gives 007 and 1234 gives 234. The fields listed here end at
    // position 394; the last six hold the record's sequence.
    remessa.append(HeaderCobranca400(Registro(400, QStringLiteral("header CNAB 400")),
                                     {27, 20, Brancos}, Cedente().Nome, 655, QString(), agora,
                                     {
                                         {80, 20, Fixo, "BANCO VOTORANTIM S/A", "nome do banco"},
                                         {100, 6, Data6, agora, "data de gravação"},
                                         {106, 284, Brancos},
                                         {390, 2, Fixo, "CL", "identificação"},
                                         {392, 3, Fixo, numero, "número da remessa"},
                                     }));
}

void TFxBancoVotorantim::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    using enum TipoCampoCnab;
    // The fields follow one another without a gap from 1 to 400, so changing one length means
    // moving those after it. The document number goes twice: as text aligned to the right at 38,
    // which the return gives back as SeuNumero, and as digits only at 78. The interest is scaled
    // to cents, 0.05 becoming 5 in 13 positions. The sequence is the list's size before this
    // record is added, plus 1, so with the header already there the first detail is number 2.
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 2, Fixo, c.TipoInscricao() == pFisica ? "01" : "02", "tipo de inscrição"},
                {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do beneficiário"},
                {18, 2, Fixo, "00", "zeros"},
                {20, 10, Num, c.Convenio.trimmed(), "convênio (posições 20 a 29)"},
                {30, 8, Brancos},
                {38, 25, Fixo, Texto(titulo.NumeroDocumento, 25).trimmed().rightJustified(25, ' '),
                 "uso da empresa"},
                {63, 10, Num, SomenteNumeros(titulo.NossoNumero()),
                 "nosso número (posições 63 a 72)"},
                {73, 3, Num, titulo.Carteira().trimmed(), "carteira (posições 73 a 75)"},
                {76, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                 "código de ocorrência"},
                {78, 10, Num, SomenteNumeros(titulo.NumeroDocumento),
                 "número do documento (posições 78 a 87)"},
                {88, 6, Data6, titulo.Vencimento(), "vencimento"},
                {94, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {107, 3, Fixo, "655", "banco"},
                {110, 5, Num, SomenteNumeros(c.Agencia()).right(5), "agência"},
                {115, 2, Fixo, Especie(titulo.EspecieDoc), "espécie"},
                {117, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
                {118, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {124, 2, Num, titulo.Instrucao1.trimmed(), "primeira instrução"},
                {126, 2, Num, titulo.Instrucao2.trimmed(), "segunda instrução"},
                {128, 10, Brancos},
                {138, 13, Fixo,
                 CampoEscalado(titulo.ValorMoraJuros, 2, 13, "juros de mora (posições 138 a 150)"),
                 "juros de mora"},
                {151, 6, Data6, titulo.DataDesconto, "data do desconto"},
                {157, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {170, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {183, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {196, 2, Fixo, TipoPagador(sacado.TipoPessoa), "tipo do pagador"},
                {198, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do pagador"},
                {212, 40, Alfa, sacado.NomeSacado, "nome do pagador"},
                {252, 37, Alfa, sacado.Logradouro.trimmed() + QChar(' ') + sacado.Numero.trimmed(),
                 "endereço do pagador"},
                {289, 3, Brancos},
                {292, 12, Alfa, sacado.Bairro, "bairro do pagador"},
                {304, 8, Num, SomenteNumeros(sacado.CEP), "CEP do pagador (posições 304 a 311)"},
                {312, 15, Alfa, sacado.Cidade, "cidade do pagador"},
                {327, 2, Alfa, sacado.UF, "UF do pagador"},
                {329, 40, Alfa, sacado.SacadoAvalista.NomeAvalista, "sacador/avalista"},
                {369, 6, Data6, titulo.Vencimento(), "vencimento"},
                {375, 2, Num, titulo.DiasDeProtesto, "dias de protesto (posições 375 a 376)"},
                {377, 1, Fixo, "0", "zero"},
                {378, 17, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

TabelaBeneficiarioRetorno TFxBancoVotorantim::BeneficiarioRetorno(const QStringList& retorno) {
    // The same ten positions, 27 to 36, that LerRetorno400 stores as CodigoCedente; the two must
    // stay on the same field.
    return BeneficiarioCodigoHeader400(retorno, 27, 10,
                                       QStringLiteral("Código do Cedente do arquivo inválido"));
}

void TFxBancoVotorantim::LerRetorno400(const QStringList& retorno) {
    const LinhaRetorno header = CabecalhoDoBanco400(retorno);
    const QString codigo = header.Aparado(27, 10);
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    boleto.DataArquivo = header.Data(100, 2);
    // Positions 395-400 of the header are its record sequence, not the file's number.
    if (boleto.LeCedenteRetorno && retorno.size() > 1) {
        // Index 1 is the first detail. The size check above keeps a file with nothing but a header
        // from reaching it.
        const LinhaRetorno primeiro = Linha(retorno, 1);
        // Only 01 means a person; another value, even an unreadable one, is taken as a company.
        c.SetTipoInscricao(primeiro.Inteiro(2, 2, 0) == 1 ? pFisica : pJuridica);
        // The refusal is caught so that one bad document does not stop the titles from being read.
        // The inscription kind set above stays, and the code below is still stored.
        try {
            c.SetCNPJCPF(primeiro.Copiar(4, 14));
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
        c.CodigoCedente = codigo;
    }

    // The first function fetches a line by its index, the second fills a title from that line.
    LerTitulosRetorno400(
        boleto, retorno, [this, &retorno](int i) { return Linha(retorno, i); },
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            // An unreadable code counts as 0, which no row of the table has, so the title gets
            // toRetornoOutrasOcorrencias and the read goes on.
            const int codigoOcorrencia = CodigoNumerico(linha.Copiar(101, 2), 0);
            titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigoOcorrencia);
            // This must come before the amounts and dates are read: in a settlement a damaged
            // field stops the read, while in other occurrences it is tolerated.
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo));
            titulo.SeuNumero = linha.Copiar(38, 25);
            titulo.SetNossoNumero(linha.Copiar(63, 10));
            titulo.SetCarteira(linha.Copiar(99, 2));
            titulo.DataOcorrencia = linha.Data(111, 2);
            titulo.NumeroDocumento = linha.Copiar(117, 10);
            // Day 00 means that no due date was sent, and the title's own is left alone.
            if (linha.Copiar(147, 2) != QLatin1String("00")) {
                const TDateTime vencimento = linha.Data(147, 2);
                // A date that could not be read is not above 0 and must not replace the due date.
                if (vencimento > 0) {
                    titulo.SetVencimento(vencimento);
                }
            }
            titulo.SetValorDocumento(linha.Valor(153, 13));
            // The reverse of Especie. An unreadable code becomes -1, which matches no case, so the
            // text of the file is kept as it came.
            switch (CodigoNumerico(linha.Copiar(174, 2), -1)) {
                case 1:
                    titulo.EspecieDoc = QStringLiteral("DM");
                    break;
                case 8:
                    titulo.EspecieDoc = QStringLiteral("DS");
                    break;
                case 31:
                    titulo.EspecieDoc = QStringLiteral("CC");
                    break;
                default:
                    titulo.EspecieDoc = linha.Copiar(174, 2);
                    break;
            }
            titulo.ValorDespesaCobranca = linha.Valor(176, 13);
            titulo.ValorOutrasDespesas = linha.Valor(189, 13);
            titulo.ValorIOF = linha.Valor(215, 13);
            titulo.ValorAbatimento = linha.Valor(228, 13);
            titulo.ValorDesconto = linha.Valor(241, 13);
            titulo.ValorPago = linha.Valor(254, 13);
            // One field, 254 to 266, serves both the amount paid and the amount received.
            titulo.ValorRecebido = titulo.ValorPago;
            titulo.ValorMoraJuros = linha.Valor(267, 13).ToDouble();
            titulo.ValorOutrosCreditos = linha.Valor(280, 13);
            // Day 00 means that there is no credit date, as in entries not yet paid.
            if (linha.Copiar(296, 2) != QLatin1String("00")) {
                titulo.DataCredito = linha.Data(296, 2);
            }
            // Only these two occurrences carry reasons, and they are the two kinds for which the
            // reason tables have texts.
            if (codigoOcorrencia == 3 || codigoOcorrencia == 16) {
                // Four codes of two digits, at 367, 369, 371 and 373.
                for (int pos = 367; pos <= 373; pos += 2) {
                    const QString motivo = linha.Copiar(pos, 2);
                    // An empty slot is skipped and does not end the loop, so 23000500 still gives
                    // both 23 and 05.
                    if (motivo == QLatin1String("00")) {
                        continue;
                    }
                    // Code and description are added together, so the same index in both lists
                    // speaks of the same reason.
                    titulo.MotivoRejeicaoComando.append(motivo);
                    titulo.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
                        titulo.OcorrenciaOriginal.Tipo, CodigoNumerico(motivo, 0)));
                }
            }
        });
}

}  // namespace banking
