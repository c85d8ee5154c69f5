// Rendimento layout: identity, nosso-número digit, the barcode's free field, printed fields,
// the CNAB 400 records, its return and the refusal of a CNAB 240 remittance. The code tables are
// in fx_banco_rendimento_codigos.cpp.
#include "banking/rendimento/core/fx_banco_rendimento.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// A number of the slip or the files as stored: its digits zero-filled to `largura`; any other
// character ("0123-4"), or more significant digits than the field holds, raises naming the
// field.
QString Digitos(const QString& valor, int largura, const char* campo) {
    // Outer spaces are dropped before the check, but a space inside the number still raises.
    const QString texto = valor.trimmed();
    for (QChar ch : texto) {
        // QChar::isDigit also accepts decimal digits of other scripts, which lie above '9' in
        // Unicode; the second test keeps the field to 0 to 9.
        if (!ch.isDigit() || ch.unicode() > '9') {
            throw EFxBoleto(QStringLiteral("O campo %1 é numérico e recebeu: %2")
                                .arg(QString::fromUtf8(campo), texto));
        }
    }
    // Leading zeros go before the width is checked, so "0001234" fits a field of 4 as "1234",
    // while "12345" raises.
    return CampoNumerico(SemZerosAEsquerda(texto), largura, campo);
}

// The parts are joined as stored, with one space between each, so an empty complement leaves a
// trailing space. The 40 positions of the address field are applied later, when the detail record
// is built.
QString Endereco(const QString& logradouro, const QString& numero, const QString& complemento) {
    return logradouro + QChar(' ') + numero + QChar(' ') + complemento;
}

}  // namespace

TFxBancoRendimento::TFxBancoRendimento(TFxBanco* AOwner)
    : TFxRemessaApenas400<TFxBancoClass>("Rendimento", AOwner) {
    fpDigito = 2;
    fpNome = QStringLiteral("RENDIMENTO");
    fpNumero = 633;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    // The weights run from 2 to 7 from the right and start over. For wallet 09 and number
    // 00000000001 only two digits count: 9 x 7 + 1 x 2 = 65, and 65 mod 11 = 10.
    fpModuloMultiplicadorFinal = 7;
}

// The layout is registered as a factory, so each TFxBanco that asks for it gets an instance of its
// own, tied to that owner.
void RegistrarLayoutRendimento() {
    RegistrarLayout(cobBancoRendimento,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoRendimento>(dono); });
}

// Turns the remainder already held in fpModulo into the printed digit, so the modulus calculation
// has to run first. Remainders 2 to 10 give 9 to 1: 65 leaves 10, hence "1". Remainders 1 and 0
// would give 10 and 11, which do not fit one position, so they have codes of their own.
QString TFxBancoRendimento::ObterDigitoCalculado() {
    switch (fpModulo.ModuloFinal) {
        case 1:
            return QStringLiteral("P");
        case 0:
            return QStringLiteral("0");
        default:
            return QString::number(11 - fpModulo.ModuloFinal);
    }
}

// Branch (4), wallet (2), nosso número (11), account (7) and "0".
QString TFxBancoRendimento::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    // The widths add up to the 25 positions of the free field: 4 + 2 + 11 + 7 + 1. Branch 1234,
    // wallet 09, number 1 and account 1234567 give 1234090000000000112345670. Digitos raises
    // instead of cutting, since one extra character would shift the fields after it.
    return Digitos(c.Agencia(), 4, "agência") + Digitos(titulo.Carteira(), 2, "carteira") +
           Digitos(titulo.NossoNumero(), 11, "nosso número") + Digitos(c.Conta(), 7, "conta") +
           QChar('0');
}

// Printed form of the number, such as "09/00000000001-1". The digit is calculated on each call and
// not read from the title.
QString TFxBancoRendimento::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.Carteira() + QChar('/') + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

// Branch and account are printed as stored, without the digit check the barcode applies, such as
// "1234-5/1234567-8".
QString TFxBancoRendimento::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') + c.Conta() + QChar('-') +
           c.ContaDigito;
}

// Any other species goes as written only when it fills the field's two positions.
QString TFxBancoRendimento::DefineEspecieDoc(const TFxTitulo& titulo) {
    // Species of the title and the code written at 148 to 149 of the detail. "DM" goes out as
    // "01"; "XX" is not listed but fills two positions and goes as it is; "X" raises.
    static constexpr EspecieRemessa400 kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"},
                                                      {"CS", "04"}, {"ND", "11"}, {"DS", "12"},
                                                      {"OU", "99"}};
    return CodigoEspecie400(titulo.EspecieDoc.trimmed(), kEspecies);
}

// Starts the file, so the counters are reset before anything is written. The remittance number is
// not used: this header has no field for it.
void TFxBancoRendimento::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    // The beneficiary code takes 14 positions from 27 and the blanks the next 6, which together
    // are the 20 positions, 27 to 46, that the return is matched on. The date comes from the clock
    // of the boleto component, so a fixed clock gives a repeatable file.
    remessa.append(HeaderCobranca400(
        Registro(400, QStringLiteral("header CNAB 400")),
        {27, 14, TipoCampoCnab::Num, SomenteNumeros(c.CodigoCedente), "código do cedente"}, c.Nome,
        633, fpNome, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
        {{41, 6, TipoCampoCnab::Brancos}}));
}

// Writes the detail of one title and, when it has messages, the record that follows it. Values the
// layout cannot express raise while the detail is being built, before anything is appended for
// this title.
void TFxBancoRendimento::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const bool multa = titulo.PercentualMulta > 0;
    double percentualMulta = titulo.PercentualMulta;
    // With MultaValorFixo, PercentualMulta holds an amount, but the record takes a percentage:
    // 10.00 on a document of 200.00 becomes 10 x 100 / 200 = 5. A document of zero gives 0 and
    // avoids the division; the fine code stays "2" in that case.
    if (titulo.MultaValorFixo) {
        const double documento = titulo.ValorDocumento().ToDouble();
        percentualMulta = documento > 0 ? titulo.PercentualMulta * 100 / documento : 0;
    }
    // Only these two kinds have a code at position 108; another kind raises instead of going out
    // as simple collection.
    const char* caracteristica = nullptr;
    switch (titulo.CaracTitulo) {
        case tcSimples:
            caracteristica = "1";
            break;
        case tcVinculada:
            caracteristica = "2";
            break;
        default:
            throw EFxBoleto(
                QStringLiteral("O campo característica do título (posição 108) tem "
                               "código apenas para a cobrança simples e a vinculada."));
    }
    // A payer who is neither a person nor a company goes out as "04".
    const char* tipoPagador = sacado.TipoPessoa == pFisica     ? "01"
                              : sacado.TipoPessoa == pJuridica ? "02"
                                                               : "04";
    // A protest date counts only when it falls after the due date. Otherwise the days at 392 to
    // 393 are 00, which also keeps a negative difference out of the field.
    const bool protesto = titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento();
    // Dates before 2000 count as no discount date and become 0, which the date field writes as
    // "000000". The discount amount at 180 is written regardless.
    const TDateTime dataDesconto =
        titulo.DataDesconto >= platform::base::DateToTDateTime(QDate(2000, 1, 1))
            ? titulo.DataDesconto
            : TDateTime(0);
    using enum TipoCampoCnab;
    // Each entry gives position, width, kind, value and the name used in errors. The fine is
    // scaled by four decimals, so 2 % is 0000000020000. The sequence number is the count of lines
    // so far plus one, taken before this record is appended: after the header alone it is 2.
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                // The beneficiary's inscription, as the document that follows it.
                {2, 2, Fixo, c.TipoInscricao() == pFisica ? "01" : "02", "tipo de inscrição"},
                {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
                {18, 14, Num, SomenteNumeros(c.CodigoCedente), "código do cedente"},
                {32, 31, Brancos},
                {63, 11, Zeros},
                {74, 16, Brancos},
                {90, 1, Fixo, multa ? "2" : "0", "código da multa"},
                {91, 13, Fixo,
                 multa ? CampoEscalado(percentualMulta, 4, 13, "multa (posições 91 a 103)")
                       : CampoZeros(13),
                 "multa"},
                {104, 2, Fixo, "01", "moeda"},
                {106, 2, Brancos},
                {108, 1, Fixo, caracteristica, "característica do título"},
                {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                 "código de ocorrência"},
                {111, 9, Alfa, titulo.NumeroDocumento, "número do documento"},
                {120, 1, Brancos},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Fixo, "633", "banco"},
                {143, 5, Zeros},
                {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
                {150, 1, Fixo, "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 4, Zeros},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, dataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, tipoPagador, "tipo de inscrição do sacado"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {275, 40, Alfa, Endereco(sacado.Logradouro, sacado.Numero, sacado.Complemento),
                 "endereço do sacado"},
                {315, 12, Alfa, sacado.Bairro, "bairro do sacado"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 15, Alfa, sacado.Cidade, "cidade do sacado"},
                {350, 2, Alfa, sacado.UF, "UF do sacado"},
                {352, 30, Alfa, sacado.SacadoAvalista.NomeAvalista, "nome do avalista"},
                {382, 10, Brancos},
                {392, 2, Num, protesto ? DiasEntre(titulo.Vencimento(), titulo.DataProtesto()) : 0,
                 "dias de protesto (posições 392 a 393)"},
                {394, 7, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
    // Has to run after the detail is appended, because the line count then includes it: header 1,
    // detail 2, message 3. A title without messages gets an empty string here, and no sequence
    // number is used up.
    const QString mensagens = MontaInstrucoesCNAB400(titulo, static_cast<int>(remessa.size()));
    if (!mensagens.isEmpty()) {
        remessa.append(mensagens);
    }
}

// Lines 1 to 4 of the message: the detail has no place for the first line, so the record
// carries it, also for a message of one line.
QString TFxBancoRendimento::MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) {
    if (titulo.Mensagem.isEmpty()) {
        return {};
    }
    using enum TipoCampoCnab;
    // QStringList::value gives an empty string past the end of the list, so a message of one line
    // leaves the other three fields blank instead of failing.
    return Registro(400, QStringLiteral("de mensagens (tipo 2)"))
        .Montar({
            {1, 1, Fixo, "2", "tipo de registro"},
            {2, 1, Fixo, "0", "zero"},
            {3, 80, Alfa, titulo.Mensagem.value(0), "mensagem 1"},
            {83, 80, Alfa, titulo.Mensagem.value(1), "mensagem 2"},
            {163, 80, Alfa, titulo.Mensagem.value(2), "mensagem 3"},
            {243, 80, Alfa, titulo.Mensagem.value(3), "mensagem 4"},
            {323, 72, Brancos},
            {395, 6, Num, nRegistro + 1, "sequencial do registro"},
        });
}

// Gives the position of the company code in the header and the error for a code of another
// beneficiary. LerRetorno400 does not compare the code itself.
TabelaBeneficiarioRetorno TFxBancoRendimento::BeneficiarioRetorno(const QStringList& retorno) {
    return BeneficiarioCodigoHeader400(retorno, 27, 20,
                                       QStringLiteral("Código da Empresa do arquivo inválido."));
}

void TFxBancoRendimento::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    // The fallback -1 never equals the bank number, so a header without a readable number is
    // refused too. This comes before the title list is cleared, so a refused file leaves the
    // loaded titles in place.
    if (header.Inteiro(77, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral(" não é um arquivo de retorno do ") +
                        fpNome);
    }
    const QString codigoEmpresa = header.Aparado(27, 20);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(109, 5, 0));
    // A date of zeros becomes 0 and is not parsed.
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);
    boleto.ListadeBoletos.Clear();
    // A file of its header alone carries no titles.
    if (retorno.size() < 2) {
        return;
    }
    const LinhaRetorno primeiro = Linha(retorno, 1);
    // A CPF sits at the right end of the 14 positions from 4: its 11 digits are 7 to 17, after
    // three positions of filling.
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 1;
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);
    // The inscription type is taken from the file even when LeCedenteRetorno is false; the fields
    // below are replaced only when it is true.
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        try {
            c.SetCNPJCPF(documento);
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
        c.CodigoCedente = codigoEmpresa;
        c.Nome = header.Aparado(47, 30);
        // Branch and account are cut from the start of the same 20 positions as the company code.
        // The account begins at 31 = 27 + 4, so that position depends on fpTamanhoAgencia.
        c.SetAgencia(header.Aparado(27, fpTamanhoAgencia));
        c.SetConta(header.Aparado(31, fpTamanhoConta));
    }

    // The first line is the header and the last the trailer, so both are left out: with six lines,
    // i runs from 1 to 4.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        // The occurrence is read first because the strictness of the line and the list of
        // rejection reasons both depend on it.
        t->OcorrenciaOriginal.Tipo =
            CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(109, 2, 0)));
        // On a strict line a damaged field raises with its line and positions. Settlements are
        // strict by their kind, so an amount such as 00000000X5100 cannot pass as zero; other
        // occurrences become strict when they carry a received amount.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(254, 13, 0) != 0);
        t->SeuNumero = linha.Copiar(38, 25);
        t->NumeroDocumento = linha.Aparado(117, 10);
        // The eight positions are read as one number: 00000003 looks up reason 3. Zeros mean no
        // reason, and both lists stay empty; otherwise each gets one entry, so they keep the same
        // length.
        const qint64 motivo = linha.Inteiro(378, 8, 0);
        if (motivo > 0) {
            t->MotivoRejeicaoComando.append(linha.Copiar(378, 8));
            t->DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, static_cast<int>(motivo)));
        }
        // An absent date is left unset on an ordinary line. A strict line reads it anyway, so
        // damage there is not taken for absence.
        if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
            t->DataOcorrencia = linha.Data(111, 2);
        }
        // A day of "00" means no due date, and the title keeps the one it was created with; so
        // does a date that reads as 0.
        if (linha.Copiar(147, 2) != QLatin1String("00")) {
            const TDateTime v = linha.Data(147, 2);
            if (v > 0) {
                t->SetVencimento(v);
            }
        }
        t->SetValorDocumento(linha.Valor(153, 13));
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorIOF = linha.Valor(215, 13);
        t->ValorAbatimento = linha.Valor(228, 13);
        t->ValorDesconto = linha.Valor(241, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorPago = t->ValorRecebido;
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        // The return carries nine positions of the number; the title holds it with eleven, so
        // 000000007 becomes 00000000007.
        t->SetNossoNumero(linha.Copiar(63, 9));
        t->SetCarteira(linha.Copiar(108, 1));
        // Same rule as the occurrence date: a rejected entry with zeros here keeps a credit date
        // of 0.
        if (linha.Inteiro(296, 6, 0) > 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(296, 2);
        }
    }
}

}  // namespace banking
