// Pefisa layout: identity, nosso-número digit, the barcode's free field, printed fields, the
// CNAB 400 header, detail and message records, its return and the refusal of CNAB 240. The
// code tables are in fx_banco_pefisa_codigos.cpp; the detail's extension, the interest and the
// reasons are those of banking/boleto/core/fx_cobranca710.h.
#include "banking/pefisa/core/fx_banco_pefisa.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_banco_cobranca710.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_cobranca710.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {}  // namespace

TFxBancoPefisa::TFxBancoPefisa(TFxBanco* AOwner) : TFxBancoCobranca710(AOwner, "PEFISA", 174, 12) {}

// Registers a factory, not an object: each call builds a separate layout tied to the given owner
// and hands over its ownership.
void RegistrarLayoutPefisa() {
    RegistrarLayout(cobBancoPefisa,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoPefisa>(dono); });
}

QString TFxBancoPefisa::GetLocalPagamento() {
    return QStringLiteral("Pagavel em toda rede bancaria");
}

// The bank's branches carry no check digit.
void TFxBancoPefisa::EhObrigatorioAgenciaDV() {}

// Wallet 9 and number 0000012345 give "090000012345", a space and the digit. The digit may be the
// letter "P", so the result must be handled as text.
QString TFxBancoPefisa::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return QChar('0') + titulo.Carteira() + titulo.NossoNumero() + QChar(' ') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoPefisa::MontarCampoCodigoCedente(const TFxTitulo&) {
    return Cedente().Agencia() + QChar('/') + Cedente().CodigoCedente;
}

// Turns the title's species into the two-character code of the detail. Known abbreviations match
// without regard to case or outer spaces: " dm " gives "01" and "rec" gives "05". Otherwise "12"
// stays "12" and "xy" becomes "XY", while an empty species or "ABC" throws, since it would not
// fill the field.
QString TFxBancoPefisa::DefineEspecieDoc(const TFxTitulo& titulo) {
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"DS", "02"}, {"NP", "03"}, {"NS", "04"}, {"REC", "05"},
                     {"LC", "06"}, {"FC", "07"}, {"CN", "08"}, {"CT", "09"}, {"CQ", "10"},
                     {"CS", "11"}, {"MS", "12"}, {"ND", "13"}, {"DD", "15"}, {"CPS", "17"},
                     {"FT", "31"}, {"OUT", "99"}};
    const QString especie = titulo.EspecieDoc.trimmed();
    for (const auto& e : kEspecies) {
        if (especie.compare(QLatin1String(e.sigla), Qt::CaseInsensitive) == 0) {
            return QLatin1String(e.codigo);
        }
    }
    // Any other species goes as written only when it fills the field's two positions.
    if (especie.size() != 2) {
        throw EFxBoleto(QStringLiteral("O campo espécie do título (posições 148 a 149) não tem "
                                       "código para \"%1\".")
                            .arg(especie));
    }
    return especie.toUpper();
}

void TFxBancoPefisa::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    // The counters restart before the header is built, so nothing counted for an earlier
    // remittance enters this one.
    ReiniciarContadores();
    remessa.append(HeaderCobranca710(numeroRemessa, {}));
}

// The bank takes only CNAB 400.
QString TFxBancoPefisa::GerarRegistroHeader240(int) {
    throw EFxBoleto(QStringLiteral("Não implementado CNAB240"));
}

void TFxBancoPefisa::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // The record number comes from the lines already in the list: with just the header there, the
    // first detail is number 2. The header must therefore be appended before any title.
    remessa.append(DetalheCobranca710(
        titulo, static_cast<int>(remessa.size()) + 1,
        {
            {1, 1, Fixo, "1", "tipo de registro"},
            {2, 2, Fixo, c.TipoInscricao() == pFisica ? "01" : "02", "tipo de inscrição"},
            {18, 12, Alfa, c.CodigoTransmissao, "código de transmissão"},
        }));
    // Here the size already includes the detail, and MontaInstrucoesCNAB400 adds 1 itself: after
    // header and detail it receives 2 and numbers the message record 3. Calling it before the
    // append would repeat the detail's number.
    const QString mensagens = MontaInstrucoesCNAB400(titulo, static_cast<int>(remessa.size()));
    // An empty string means no message record; appending it would leave a blank line and shift the
    // numbers of the records after it.
    if (!mensagens.isEmpty()) {
        remessa.append(mensagens);
    }
}

// Lines 1 to 4 of the message: the detail has no place for the first line, so the record
// carries it, also for a message of one line.
QString TFxBancoPefisa::MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) {
    if (titulo.Mensagem.isEmpty()) {
        return {};
    }
    // A shorter message gives the lines it has; from the fifth line on, the text does not go to
    // the bank.
    return Mensagem710(Registro(400, QStringLiteral("de mensagens (tipo 2)")), titulo,
                       titulo.Mensagem.mid(0, 4), nRegistro + 1);
}

TabelaBeneficiarioRetorno TFxBancoPefisa::BeneficiarioRetorno(const QStringList& retorno) {
    using I = ItemBeneficiario;
    const TFxCedente& c = Cedente();
    // Starts from the shared table, which takes the document from the first detail, and adds what
    // this bank keeps in the header, line index 0. Positions 27 to 38 and 39 to 50 are the same
    // ones LerRetorno400 reads, so a change in one place must be made in the other.
    TabelaBeneficiarioRetorno t = BeneficiarioDetalhe400(retorno);
    // The company code names the account: compared with the account and its digit (the
    // transmission code the remittance writes is that same code).
    t.Definir({I::Conta, 0, 27, 12, SomenteNumeros(c.Conta()) + c.ContaDigito.trimmed(),
               QStringLiteral("Código da Empresa do arquivo inválido")});
    t.Definir({I::Convenio, 0, 39, 12, c.CodigoCedente});
    // Declares the branch as not present, with the reason, instead of leaving it out of the table
    // without a word.
    t.Ausente(I::Agencia, QStringLiteral("o retorno da Pefisa não traz a agência"));
    return t;
}

// Reads the header and the first detail for the file's own data and the beneficiary, then hands
// the titles to LerTitulosRetorno400, which calls the reader below for each one.
void TFxBancoPefisa::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    // Comes before anything is stored, so a file of another bank is dealt with before its data
    // reaches the component.
    ConferirBancoRetorno400(boleto, header, fpNumero, fpNome);
    const QString codigoCedente = header.Aparado(39, 12);
    const QString conta = header.Aparado(27, 11);
    const QString digitoConta = header.Copiar(38, 1);
    // Account (27 to 37) and digit (38) joined again: "00001234567" and "8" give "000012345678",
    // kept below as the transmission code that the remittance writes at 18.
    const QString codigoEmpresa = conta + digitoConta;
    // The document field has 14 positions, 4 to 17. A CPF takes the last 11, so reading starts at
    // 7 and skips the three filler positions; a type other than 11 is read as a CNPJ.
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 11;
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);

    // Without LeCedenteRetorno the company code and the beneficiary code are compared through
    // the layout's table.
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(109, 5, 0));
    // A date of zeros is skipped and DataArquivo keeps its earlier value; the credit date below
    // follows the same rule.
    if (header.Inteiro(95, 6, 0) > 0) {
        boleto.DataArquivo = header.Data(95, 2);
    }
    if (header.Inteiro(380, 6, 0) > 0) {
        boleto.DataCreditoLanc = header.Data(380, 2);
    }
    // The person type follows the file even without LeCedenteRetorno; the document, codes and
    // account are replaced just when it is set.
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    // The file carries no name or branch of the beneficiary: those stay as they are.
    if (boleto.LeCedenteRetorno) {
        try {
            c.SetCNPJCPF(documento);
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
        // Outside the try block, so the codes and the account are taken even when the document was
        // refused.
        c.CodigoCedente = codigoCedente;
        c.SetConta(conta);
        c.ContaDigito = digitoConta;
        c.CodigoTransmissao = codigoEmpresa;
    }

    LerTitulosRetorno400(
        boleto, retorno, [this, &retorno](int i) { return Linha(retorno, i); },
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            const int codOcorrencia = static_cast<int>(linha.Inteiro(109, 2, 0));
            titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codOcorrencia);
            // Strict reading is for lines that carry money: a settlement, or another occurrence
            // with a received amount. It has to be set before the fields below are read, because
            // it decides how they are read and whether zero dates are looked at.
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo) ||
                             linha.Inteiro(254, 13, 0) != 0);
            titulo.SetCarteira(linha.Copiar(PosicaoCarteiraRetorno(), 3));
            titulo.SeuNumero = linha.Copiar(38, 25);
            titulo.SetNossoNumero(linha.Copiar(71, 10));
            // On a strict line the date is read even when it is zero, instead of being passed
            // over.
            if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
                titulo.DataOcorrencia = linha.Data(111, 2);
            }
            titulo.NumeroDocumento = linha.Copiar(117, 10);
            if (linha.Inteiro(147, 6, 0) > 0 || linha.Estrita()) {
                const TDateTime v = linha.Data(147, 2);
                // A due date read as zero does not overwrite the one the title already has.
                if (v > 0) {
                    titulo.SetVencimento(v);
                }
            }
            titulo.SetValorDocumento(linha.Valor(153, 13));
            titulo.Liquidacao.Banco = static_cast<int>(linha.Inteiro(166, 3, -1));
            titulo.Liquidacao.Agencia = linha.Copiar(169, 4);
            titulo.Liquidacao.Origem.clear();
            titulo.ValorDespesaCobranca = linha.Valor(176, 13);
            titulo.ValorOutrasDespesas = linha.Valor(189, 13);
            titulo.ValorIOF = linha.Valor(215, 13);
            titulo.ValorAbatimento = linha.Valor(228, 13);
            titulo.ValorDesconto = linha.Valor(241, 13);
            titulo.ValorRecebido = linha.Valor(254, 13);
            // The line gives one received amount, which serves for both members.
            titulo.ValorPago = titulo.ValorRecebido;
            titulo.ValorMoraJuros = linha.Valor(267, 13).ToDouble();
            titulo.ValorOutrosCreditos = linha.Valor(280, 13);
            if (linha.Inteiro(296, 6, 0) > 0 || linha.Estrita()) {
                titulo.DataCredito = linha.Data(296, 2);
            }

            // Occurrence 19 has one letter at 295 in place of the reason codes. The return ends
            // the reading of this title alone; the following titles are still read.
            if (codOcorrencia == 19) {
                const QString aceite = linha.Copiar(295, 1);
                titulo.MotivoRejeicaoComando.append(aceite);
                titulo.DescricaoMotivoRejeicaoComando.append(
                    aceite == QLatin1String("A") ? QStringLiteral("A - Aceito")
                                                 : QStringLiteral("D - Desprezado"));
                return;
            }
            // For these occurrences a first reason of 00 goes to the reason table like any other
            // code; for the rest it means there is no reason.
            const bool sempre = codOcorrencia == 2 || codOcorrencia == 6 || codOcorrencia == 9 ||
                                codOcorrencia == 10 || codOcorrencia == 15 || codOcorrencia == 17;
            // Five codes of two positions, at 319, 321, 323, 325 and 327. With "0004000000",
            // occurrence 3 gives "Sem Motivo" and the text of 04, while occurrence 2 gives the
            // table's texts of 00 and 04. The first position adds an entry even when zero, so the
            // title has at least one reason.
            for (int k = 0; k < 5; ++k) {
                const int pos = 319 + 2 * k;
                QString campo = linha.Copiar(pos, 2);
                if (campo == QLatin1String("  ")) {
                    campo = QStringLiteral("00");
                }
                // QChar::isDigit also accepts digits of other scripts; the comparison with '9'
                // limits the field to 0 to 9 before the conversion.
                if (!campo[0].isDigit() || !campo[1].isDigit() || campo[0].unicode() > '9' ||
                    campo[1].unicode() > '9') {
                    linha.Falhar(pos, 2, QStringLiteral("motivo não numérico"));
                }
                const int numero = campo.toInt();
                if (k == 0 && !sempre && numero == 0) {
                    titulo.MotivoRejeicaoComando.append(QStringLiteral("00"));
                    titulo.DescricaoMotivoRejeicaoComando.append(QStringLiteral("Sem Motivo"));
                    continue;
                }
                // Zero in a later position is an empty slot. The loop goes on instead of stopping,
                // so a code after a gap is still read.
                if (k > 0 && numero == 0) {
                    continue;
                }
                // Code and description are added together, here and in the branches above, so the
                // same index in both lists refers to the same reason.
                titulo.MotivoRejeicaoComando.append(campo);
                titulo.DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, numero));
            }
        });
}

}  // namespace banking
