// Pine layout: identity, nosso número and its digit, barcode, printed fields, the CNAB 400
// remittance (records "1", "2", "5" and "4"), its return and the refusal of a CNAB 240
// remittance. The code tables are in fx_banco_pine_codigos.cpp; the slips issued through
// Bradesco in fx_banco_pine_bradesco.cpp.
#include "banking/pine/core/fx_banco_pine.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/digitos_verificadores.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// Whole days from the due date to `data`; 0 without a date.
int DiasAte(const TFxTitulo& titulo, TDateTime data) {
    // A date of 0 means unset; without the test the count would run from the due date to day zero
    // of TDateTime, in 1899.
    return data > 0 ? DiasEntre(titulo.Vencimento(), data) : 0;
}

}  // namespace

// The base class is the one that limits the bank to CNAB 400 remittances. The number 643 is also
// written out in the barcode prefix, the file header and the check of the return, and the ten
// digits of the nosso número in the field widths below, so a change here has to be made there too.
TFxBancoPine::TFxBancoPine(TFxBanco* AOwner) : TFxRemessaApenas400<TFxBancoClass>(nullptr, AOwner) {
    fpNome = QStringLiteral("Pine");
    fpNumero = 643;
    fpDigito = 2;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 6;
    fpTamanhoCarteira = 3;
}

// Refuses any character that is not a digit before the value is fitted to `largura`, so the
// message can name the field and show what it received. Blanks count as non-digits: callers trim
// the value or pass it through SomenteNumeros first. An empty value passes the loop and is left to
// CampoNumerico.
QString TFxBancoPine::CampoDigitos(const QString& valor, int largura, const char* campo) {
    for (QChar ch : valor) {
        if (!ch.isDigit()) {
            throw EFxBoleto(QStringLiteral("O campo %1 é numérico e recebeu: %2")
                                .arg(QString::fromUtf8(campo), valor));
        }
    }
    return CampoNumerico(valor, largura, campo);
}

// Registers a factory, not an instance: each call of the lambda builds a new TFxBancoPine for the
// owner it is given and hands over its ownership in the unique_ptr.
void RegistrarLayoutPine() {
    RegistrarLayout(cobBancoPine,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoPine>(dono); });
}

// The text follows fCorrespondente, because a slip issued through Bradesco has to name that bank's
// network as the place of payment.
QString TFxBancoPine::GetLocalPagamento() {
    return fCorrespondente
               ? QStringLiteral("Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso")
               : QStringLiteral(
                     "Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL");
}

// Modulo 10 over 17 digits: agency (4), carteira (3) and nosso número (10), such as 0001, 112 and
// 0000000007. The weights go by position, so the fixed widths matter: a carteira of two digits
// would move the agency's digits to other weights. The barcode, the printed number and the
// remittance all take the digit from here, so they cannot disagree.
QString TFxBancoPine::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const QString base = CampoDigitos(SomenteNumeros(Cedente().Agencia()), 4, "agência") +
                         CampoDigitos(titulo.Carteira().trimmed(), 3, "carteira") +
                         CampoDigitos(titulo.NossoNumero(), 10, "nosso número");
    return QString::number(platform::fxutil::Modulo10(base));
}

// Builds the 43 digits that surround the check digit: bank and currency (4), due-date factor (4),
// amount (10) and a free field of 25, made of agency 4, carteira 3, operation 7, nosso número 10
// and its digit 1. A change in one width must be made up in another, or the code no longer has 44
// digits.
QString TFxBancoPine::MontarCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    // The operation is trimmed before its last seven characters are taken; otherwise trailing
    // blanks would push digits out and CampoDigitos would refuse the rest.
    const QString texto = QStringLiteral("6439") + MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
                          CampoDigitos(SomenteNumeros(c.Agencia()), 4, "agência") +
                          CampoDigitos(titulo.Carteira().trimmed(), 3, "carteira") +
                          CampoDigitos(c.Operacao.trimmed().right(7), 7, "operação") +
                          CampoDigitos(titulo.NossoNumero(), 10, "nosso número") +
                          CalcularDigitoVerificador(titulo);
    // The check digit is computed over the other 43 digits and then inserted as the fifth, so it
    // can't be part of the text passed to CalcularDVCodigoBarras.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

QString TFxBancoPine::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.NossoNumero() + QChar('-') + CalcularDigitoVerificador(titulo);
}

QString TFxBancoPine::MontarCampoCodigoCedente(const TFxTitulo&) {
    return Cedente().Agencia() + QChar('/') + Cedente().CodigoCedente;
}

// Returns exactly 27 characters for positions 63 to 89: ten digits, the check digit and 16 blanks.
// When the beneficiary does not issue the slip, number and digit go as 11 zeros, whatever number
// the title holds.
QString TFxBancoPine::DefineCampoNossoNumeroRemessa(const TFxTitulo& titulo) {
    const QString numero =
        Cedente().ResponEmissao == tbCliEmite
            ? CampoNumerico(titulo.NossoNumero(), 10, "nosso número (posições 63 a 72)") +
                  CalcularDigitoVerificador(titulo)
            : QString(11, QChar('0'));
    return numero + QString(16, QChar(' '));
}

// Follows the same ResponEmissao test as the nosso número field, so "D" goes with a filled number
// and "1" with zeros. LerRetorno400 reads "D" back as tcDireta.
QString TFxBancoPine::DefineCodigoCarteiraRemessa(const TFxTitulo&) {
    return Cedente().ResponEmissao == tbCliEmite ? QStringLiteral("D") : QStringLiteral("1");
}

// Takes the ten digits of the number alone, without the check digit that the remittance writes
// right after them; the digit can be computed again from the title.
void TFxBancoPine::LerNossoNumeroRetorno(const LinhaRetorno& linha, TFxTitulo& titulo) {
    titulo.SetNossoNumero(linha.Copiar(63, 10));
}

// Any other kind goes as written only when it fills the field's two positions.
QString TFxBancoPine::DefineEspecieDoc(const TFxTitulo& titulo) {
    // LerRetorno400 holds the reverse of this table in its switch on positions 174 to 175, so a
    // kind added here needs a case there, or it comes back as "OU".
    static constexpr EspecieRemessa400 kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"CH", "03"},
                                                      {"LC", "04"}, {"RE", "05"}, {"AS", "08"},
                                                      {"DS", "12"}, {"CD", "31"}, {"OU", "99"}};
    return CodigoEspecie400(titulo.EspecieDoc.trimmed(), kEspecies);
}

// Whatever is not pFisica goes as 02, including a payer whose type is neither a person nor a
// company.
QString TFxBancoPine::CodigoTipoPagador(const TFxTitulo& titulo) {
    return titulo.Sacado.TipoPessoa == pFisica ? QStringLiteral("01") : QStringLiteral("02");
}

// "1" a fixed amount, "2" a percentage, "0" no fine: from the title's MultaValorFixo, which
// the suite sets (its CodigoMulta stays at the default and would send every rate as an amount).
QString TFxBancoPine::CodigoMultaRemessa(const TFxTitulo& titulo) {
    // A zero or negative value means no fine, even if MultaValorFixo is set.
    if (titulo.PercentualMulta <= 0) {
        return QStringLiteral("0");
    }
    return titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2");
}

void TFxBancoPine::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    remessa.clear();
    remessa.append(HeaderCobranca400(
        Registro(400, QStringLiteral("header CNAB 400")),
        {27, 20, TipoCampoCnab::Alfa, c.CodigoCedente, "código da empresa"}, c.Nome, 643,
        QStringLiteral("BANCO PINE"), platform::base::DateTimeToTDateTime(FxBoleto().Agora())));
}

// Appends a title's records in the order 1, 2, 5 and 4, of which only the first is written for
// every title. Each sequence number is the list size plus one, read before the append, so it stays
// continuous when optional records are left out.
void TFxBancoPine::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    // The same condition as in CodigoMultaRemessa: without a fine the days field is zero too, even
    // if DataMulta is filled.
    const bool multa = titulo.PercentualMulta > 0;
    const QString codigoMulta = CodigoMultaRemessa(titulo);
    QString valorMulta(13, QChar('0'));
    // PercentualMulta holds an amount or a rate, depending on the code, and the two have different
    // decimals in the same 13 positions. A fixed 5.00 goes with two decimals as 0000000000500, and
    // 2 % with four as 0000000020000.
    if (codigoMulta == QLatin1String("1")) {
        valorMulta = CampoEscalado(titulo.PercentualMulta, 2, 13, "multa (posições 91 a 103)");
    } else if (codigoMulta == QLatin1String("2")) {
        valorMulta = CampoEscalado(titulo.PercentualMulta, 4, 13, "multa (posições 91 a 103)");
    }
    // Instruction 94 prints the first message line on the slip in place of the guarantor.
    const bool instrucao94 =
        titulo.Instrucao1 == QLatin1String("94") || titulo.Instrucao2 == QLatin1String("94");
    // value(0) gives an empty text when instruction 94 is set but the message has no lines.
    const QString campo352 = instrucao94 ? titulo.Mensagem.value(0) : avalista.NomeAvalista;
    // The discount date is sent only together with a discount amount; otherwise a zero date
    // replaces it, so the record doesn't announce a discount that isn't there.
    const TDateTime dataDesconto = titulo.ValorDesconto > Currency() && titulo.DataDesconto > 0
                                       ? titulo.DataDesconto
                                       : TDateTime(0);

    using enum TipoCampoCnab;
    // The payer's fields come from CamposPagador400 and the list adds the bank's own. The list
    // goes without gaps from position 1 to 220 and resumes at 352, leaving 221 to 351 to the
    // payer's fields, so a width changed here shifts nothing by itself but opens a gap or an
    // overlap.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")),
        CamposPagador400(sacado, kNomesSacado400),
        {
            {1, 1, Fixo, "1", "tipo de registro"},
            {2, 2, Fixo, c.TipoInscricao() == pFisica ? "01" : "02", "tipo de inscrição"},
            {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF da empresa"},
            {18, 20, Alfa, c.CodigoCedente, "código da empresa"},
            {38, 25, Alfa, titulo.NumeroDocumento, "uso da empresa"},
            {63, 27, Fixo, DefineCampoNossoNumeroRemessa(titulo), "nosso número"},
            {90, 1, Fixo, codigoMulta, "código da multa"},
            {91, 13, Fixo, valorMulta, "multa"},
            {104, 2, Num, multa ? DiasAte(titulo, titulo.DataMulta) : 0,
             "dias da multa (posições 104 a 105)"},
            {106, 2, Brancos},
            {108, 1, Fixo, DefineCodigoCarteiraRemessa(titulo), "carteira"},
            {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
             "código de ocorrência"},
            {111, 10, Alfa, titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero,
             "seu número"},
            {121, 6, Data6, titulo.Vencimento(), "vencimento"},
            {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
            {140, 3, Num, FxBoleto().Banco().Numero(), "banco"},
            {143, 5, Zeros},
            {148, 2, Alfa, DefineEspecieDoc(titulo), "espécie"},
            {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
            {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
            {157, 2, Num, titulo.Instrucao1.trimmed(), "primeira instrução"},
            {159, 2, Num, titulo.Instrucao2.trimmed(), "segunda instrução"},
            {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
             "juros de mora"},
            {174, 6, Data6, dataDesconto, "data do desconto"},
            {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
            {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
            {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
            {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
            {352, 40, Alfa, campo352, instrucao94 ? "mensagem" : "sacador/avalista"},
            {392, 2, Num, DiasAte(titulo, titulo.DataProtesto()),
             "dias de protesto (posições 392 a 393)"},
            {394, 1, Fixo, "0", "moeda"},
            {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
        }));

    // Lines 1 to 5 of the message (2 to 5 when line 1 went on the slip), 69 characters each.
    const int primeira = instrucao94 ? 1 : 0;
    // With instruction 94 and a single message line, 1 > 1 is false and no record 2 is written,
    // since that line is already in the detail record.
    if (titulo.Mensagem.size() > primeira) {
        remessa.append(RegistroLinhas400(Registro(400, QStringLiteral("de mensagens (tipo 2)")),
                                         titulo.Mensagem.mid(primeira),
                                         static_cast<int>(remessa.size()) + 1));
    }

    // Does not depend on instruction 94: a guarantor whose place in the detail record went to the
    // message still gets this record. Slips issued through the correspondent do without it.
    if (!fCorrespondente && !avalista.NomeAvalista.trimmed().isEmpty()) {
        remessa.append(MontarSobreBase(
            Registro(400, QStringLiteral("de sacador/avalista (tipo 5)")),
            CamposAvalista400(avalista),
            {
                {1, 1, Fixo, "5", "tipo de registro"},
                {2, 120, Brancos},
                {122, 2, Fixo, avalista.TipoPessoa == pFisica ? "01" : "02",
                 "tipo de inscrição do avalista"},
                {215, 180, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
    }

    // The invoices, three to a record; an empty block is 15 blanks and 65 zeros.
    const auto& notas = titulo.ListaDadosNFe;
    // Four invoices give two records, the second with one filled block and two empty ones; without
    // invoices the loop writes nothing.
    for (size_t i = 0; i < notas.size(); i += 3) {
        QString blocos;
        // Runs three times even past the end of the list, because the record needs 240 characters
        // of blocks.
        for (size_t k = i; k < i + 3; ++k) {
            if (k < notas.size()) {
                const TFxDadosNFe& n = notas[k];
                // A block has 80 characters: number 15, amount 13, issue date 8 and key 44. The
                // key is reduced to its digits first, so one typed with separators still fits.
                blocos += Texto(n.NumNFe, 15) + CampoValor(n.ValorNFe, 13, "valor da NF-e") +
                          DataTexto(n.EmissaoNFe, QStringLiteral("ddmmyyyy")) +
                          CampoNumerico(SomenteNumeros(n.ChaveNFe), 44, "chave da NF-e");
            } else {
                // The 65 zeros stand for the amount, date and key together (13 + 8 + 44), which
                // keeps the empty block at 80 characters.
                blocos += QString(15, QChar(' ')) + QString(65, QChar('0'));
            }
        }
        remessa.append(
            Registro(400, QStringLiteral("de notas fiscais (tipo 4)"))
                .Montar({
                    {1, 1, Fixo, "4", "tipo de registro"},
                    {2, 240, Fixo, blocos, "notas fiscais"},
                    {242, 153, Brancos},
                    {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
                }));
    }
}

// Describes where a return holds the beneficiary's data, as line index, first position and width,
// next to the value expected there. A 240-character first line means CNAB 240 and goes to the base
// class.
TabelaBeneficiarioRetorno TFxBancoPine::BeneficiarioRetorno(const QStringList& retorno) {
    if (!retorno.isEmpty() && retorno[0].size() == 240) {
        return TFxBancoClass::BeneficiarioRetorno(retorno);
    }
    using I = ItemBeneficiario;
    const TFxCedente& c = Cedente();
    TabelaBeneficiarioRetorno t;
    // mid counts from 0, so mid(1, 2) is positions 2 to 3. With no second line, value(1) is empty,
    // the number is 0 and the document is treated as a CNPJ.
    const bool cpf = retorno.value(1).mid(1, 2).trimmed().toInt() == 1;
    // The document field ends at position 17 in both cases: a CNPJ fills 4 to 17, and a CPF the
    // last 11 positions, from 7. LerRetorno400 uses the same positions.
    t.Definir({I::Documento, 1, cpf ? 7 : 4, cpf ? 11 : 14, layout::Documento(c.CNPJCPF())});
    t.Definir({I::Convenio, 0, 27, 20, c.CodigoCedente,
               QStringLiteral("Código da Empresa do arquivo inválido %1 c:%2")});
    const QString motivo = QStringLiteral("o código da empresa (27-46) identifica agência e conta");
    // Agency and account have no positions of their own in this return, so they are declared
    // absent with the reason instead of being compared.
    t.Ausente(I::Agencia, motivo);
    t.Ausente(I::Conta, motivo);
    return t;
}

// Reads the header, then the beneficiary from the first detail line, then the titles. The bank is
// checked before anything is stored, so a file from another bank leaves the TFxBoleto and the
// beneficiary as they were.
void TFxBancoPine::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    // The default of -1 makes a field without a number fail the check like another bank's code.
    if (header.Inteiro(77, 3, -1) != 643) {
        throw EFxBoleto(boleto.NomeArqRetorno +
                        QStringLiteral("não é um arquivo de retorno do Banco Pine"));
    }
    const QString codigoEmpresa = header.Aparado(27, 20);
    const QString nome = header.Aparado(47, 30);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(109, 5, 0));
    boleto.DataArquivo = header.Data(95, 2);

    const LinhaRetorno primeiro = Linha(retorno, 1);
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 1;
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);
    // The CNPJ/CPF and the company code are compared by BeneficiarioRetorno.
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    // The inscription type is taken from the file in either case; document, company code and name
    // replace the configured ones only on request.
    if (boleto.LeCedenteRetorno) {
        c.SetCNPJCPF(documento);
        c.CodigoCedente = codigoEmpresa;
        c.Nome = nome;
    }

    // The callback fills one title from its detail line. The occurrence is read first, because
    // both the strictness of the later reads and the handling of the reasons depend on it.
    LerTitulosRetorno400(
        boleto, retorno, [this, &retorno](int i) { return Linha(retorno, i); },
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            const int ocorrencia = CodigoNumerico(linha.Copiar(109, 2), 0);
            titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
            // Set before the dates and amounts are read, so it applies to them. It is on for a
            // settlement and also for any other occurrence that carries a nonzero amount at 254,
            // where a misread value would matter as well.
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo) ||
                             linha.Inteiro(254, 13, 0) != 0);
            titulo.NumeroDocumento = linha.Copiar(38, 25);
            titulo.SeuNumero = linha.Copiar(117, 10);
            titulo.SetCarteira(linha.Copiar(83, 3));
            // The reverse of the table in DefineEspecieDoc. Code 99 has no case of its own: it
            // ends as "OU" by the default, together with unknown codes and text that is not a
            // number.
            switch (CodigoNumerico(linha.Copiar(174, 2), 0)) {
                case 1:
                    titulo.EspecieDoc = QStringLiteral("DM");
                    break;
                case 2:
                    titulo.EspecieDoc = QStringLiteral("NP");
                    break;
                case 3:
                    titulo.EspecieDoc = QStringLiteral("CH");
                    break;
                case 4:
                    titulo.EspecieDoc = QStringLiteral("LC");
                    break;
                case 5:
                    titulo.EspecieDoc = QStringLiteral("RE");
                    break;
                case 8:
                    titulo.EspecieDoc = QStringLiteral("AS");
                    break;
                case 12:
                    titulo.EspecieDoc = QStringLiteral("DS");
                    break;
                case 31:
                    titulo.EspecieDoc = QStringLiteral("CD");
                    break;
                default:
                    titulo.EspecieDoc = QStringLiteral("OU");
                    break;
            }
            LerNossoNumeroRetorno(linha, titulo);
            // Only 1, 2 and 3 are told apart; the "D" of the remittance, like any other character,
            // gives tcDireta.
            const QString carac = linha.Copiar(108, 1);
            titulo.CaracTitulo = carac == QLatin1String("1")   ? tcSimples
                                 : carac == QLatin1String("2") ? tcVinculada
                                 : carac == QLatin1String("3") ? tcCaucionada
                                                               : tcDireta;
            LerDatasEValoresDetalhe400(linha, titulo);
            // Comes after the shared reader, so for the paid, interest and received amounts these
            // values are the ones that stand.
            titulo.ValorPago = linha.Valor(254, 13);
            titulo.ValorMoraJuros = linha.Valor(267, 13).ToDouble();
            // The amount received includes the interest: 150.00 paid and 1.00 of interest give
            // 151.00. The interest is read again as a currency value because ValorMoraJuros holds
            // it as a double.
            titulo.ValorRecebido = titulo.ValorPago + linha.Valor(267, 13);
            // A day of "00" means there is no credit date, and the title's DataCredito is left
            // untouched.
            if (linha.Copiar(386, 2) != QLatin1String("00")) {
                titulo.DataCredito = linha.Data(386, 2);
            }
            if (ocorrencia == 3 || ocorrencia == 15 || ocorrencia == 16) {
                for (int k = 0; k < 5; ++k) {
                    const QString motivo = linha.Copiar(378 + 2 * k, 2);
                    const int codigo = CodigoNumerico(motivo, 0);
                    // Zeros and text that is not a number both read as 0 and add no reason. Code
                    // and description are appended together, so the same index in the two lists
                    // refers to the same reason.
                    if (codigo > 0) {
                        titulo.MotivoRejeicaoComando.append(motivo);
                        titulo.DescricaoMotivoRejeicaoComando.append(
                            CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, codigo));
                    }
                }
            }
        });
}

}  // namespace banking
