// C6 Bank layout: identity, nosso-número digit, the barcode's free field, printed fields, the
// CNAB 400 header, detail and message records, its return and the refusal of CNAB 240. The
// code tables are in fx_banco_c6_codigos.cpp; the detail's extension, the interest and the
// reasons are those of banking/boleto/core/fx_cobranca710.h.
#include "banking/c6/core/fx_banco_c6.h"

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

namespace {

// One text for both directions of CNAB 240: GerarRegistroHeader240 and LerRetorno240 throw it
// before doing any work.
const QString kNaoPermitido = QStringLiteral("Não permitido para o layout deste banco.");

}  // namespace

TFxBancoC6::TFxBancoC6(TFxBanco* AOwner) : TFxBancoCobranca710(AOwner, "C6BANK", 336, 11) {
    fpCodigosMoraAceitos = QStringLiteral("01");
}

void RegistrarLayoutC6() {
    RegistrarLayout(cobBancoC6, [](TFxBanco* dono) { return std::make_unique<TFxBancoC6>(dono); });
}

QString TFxBancoC6::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.NossoNumero();
}

// Only the digits of the code are printed, without leading zeros: "00012-3" with agency 0001 gives
// "0001 / 123". A code without digits prints as "0", so the part after the slash is not left
// blank.
QString TFxBancoC6::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    const QString codigo = SemZerosAEsquerda(SomenteNumeros(c.CodigoCedente));
    return c.Agencia() + QStringLiteral(" / ") + (codigo.isEmpty() ? QStringLiteral("0") : codigo);
}

// The base table of the species; a species it lacks goes as written only when it fills the
// field's two positions.
QString TFxBancoC6::DefineEspecieDoc(const TFxTitulo& titulo) {
    const QString codigo = TFxBancoClass::DefineEspecieDoc(titulo).trimmed();
    // Checked after trimming, so one character padded with a blank is refused as well. The
    // exception quotes the species as the title has it, not the converted code.
    if (codigo.size() != 2) {
        throw EFxBoleto(QStringLiteral("O campo espécie do título (posições 148 a 149) não tem "
                                       "código para \"%1\".")
                            .arg(titulo.EspecieDoc));
    }
    return codigo;
}

// Each part is trimmed before joining, so that padding in the account cannot come between it and
// its digit. The same twelve positions go into the header at 109 and the detail at 18; the return
// reads them back as eleven of account and one of digit.
QString TFxBancoC6::ContaComDigito() const {
    const TFxCedente& c = Cedente();
    return CampoNumerico(c.Conta().trimmed() + c.ContaDigito.trimmed(), 12, "conta e dígito");
}

// An empty line still adds its separator, so "A", "" and "B" give two blanks between the letters.
// The detail and the message record both cut this text at character 30, so they must take it from
// here to agree on where the rest begins.
QString TFxBancoC6::MensagemUnida(const TFxTitulo& titulo) {
    QStringList linhas;
    for (const QString& linha : titulo.Mensagem) {
        linhas.append(linha.trimmed());
    }
    return linhas.join(QChar(' '));
}

void TFxBancoC6::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    // Counters restart with the header, so a second remittance does not continue from the totals
    // of the one before.
    ReiniciarContadores();
    using enum TipoCampoCnab;
    // The ranges adjoin: 101 to 108, 109 to 120 and 121 to 386. Modalidade "2" puts twelve zeros
    // in place of the account; other values, blank included, write the account.
    remessa.append(HeaderCobranca710(
        numeroRemessa, {
                           {101, 8, Brancos},
                           {109, 12, Fixo,
                            Cedente().Modalidade.trimmed() == QLatin1String("2") ? CampoZeros(12)
                                                                                 : ContaComDigito(),
                            "conta"},
                           {121, 266, Brancos},
                       }));
}

QString TFxBancoC6::GerarRegistroHeader240(int) {
    throw EFxBoleto(kNaoPermitido);
}

void TFxBancoC6::LerRetorno240(const QStringList&) {
    throw EFxBoleto(kNaoPermitido);
}

// Appends the detail and, when the message does not fit in it, a second record. The header must
// already be in the list, because record numbers come from the list's size.
void TFxBancoC6::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const QString mensagem = MensagemUnida(titulo);
    const QString zeros6 = CampoZeros(6);
    // A wallet that is not a number converts to 0 and so counts as not being 20.
    const bool carteira20 = titulo.Carteira().trimmed().toInt() == 20;
    using enum TipoCampoCnab;
    // With only the header in the list the size is 1 and this detail becomes record 2. The
    // discount date is written only for a discount above zero, so a date left in a title without
    // discount does not reach the file.
    remessa.append(DetalheCobranca710(
        titulo, static_cast<int>(remessa.size()) + 1,
        {
            {1, 2, Fixo, "10", "tipo de registro"},
            {3, 1, Fixo, c.TipoInscricao() == pFisica ? "1" : "2", "tipo de inscrição"},
            {18, 12, Fixo, ContaComDigito(), "conta"},
            {75, 8, Brancos},
            {83, 3, Fixo, carteira20 ? "336" : "000", "banco da cobrança direta"},
            {86, 21, Brancos},
            {150, 1, Fixo, "N", "aceite"},
            // Zeros without a discount, as the extension's neighbours write there.
            {174, 6, Fixo,
             titulo.ValorDesconto > Currency() ? DataDesde2000(titulo.DataDesconto, zeros6)
                                               : zeros6,
             "data do desconto"},
            {352, 30, Alfa, mensagem.left(30), "mensagem"},
        }));
    // Taken after the detail was appended, so the size is the number of the detail itself; the
    // message record adds one to it. After detail 2 it is record 3.
    const QString mensagens = MontaInstrucoesCNAB400(titulo, static_cast<int>(remessa.size()));
    if (!mensagens.isEmpty()) {
        remessa.append(mensagens);
    }
}

// What the detail's 30 positions leave of the joined message; the title keeps its lines.
QString TFxBancoC6::MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) {
    // A message of up to 30 characters leaves nothing here, and a rest of blanks counts as nothing
    // too, so neither produces a record.
    const QString resto = MensagemUnida(titulo).mid(30);
    if (resto.trimmed().isEmpty()) {
        return {};
    }
    // Four slices of 80 characters; what exceeds 320 is left out.
    const QStringList blocos{resto.mid(0, 80), resto.mid(80, 80), resto.mid(160, 80),
                             resto.mid(240, 80)};
    return Mensagem710(Registro(400, QStringLiteral("de mensagens (tipo 2)")), titulo, blocos,
                       nRegistro + 1);
}

TabelaBeneficiarioRetorno TFxBancoC6::BeneficiarioRetorno(const QStringList& retorno) {
    // The emptiness test comes first because the second one reads the first line.
    if (retorno.isEmpty() || retorno[0].size() == 240) {
        return TFxBancoClass::BeneficiarioRetorno(retorno);
    }
    TabelaBeneficiarioRetorno t = BeneficiarioCodigoHeader400(
        retorno, 39, 12,
        QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do componente %2."));
    // Line index 1 is the first detail. Its eleven positions stop before the check digit at 29, so
    // Conta is compared without ContaDigito.
    t.Definir({ItemBeneficiario::Conta, 1, 18, 11, SomenteNumeros(Cedente().Conta())});
    t.Ausente(ItemBeneficiario::Agencia,
              QStringLiteral("o C6 Bank tem uma só agência (0001), que o retorno não traz"));
    return t;
}

void TFxBancoC6::LerRetorno400(const QStringList& retorno) {
    const LinhaRetorno header = Linha(retorno, 0);
    // Comes before any assignment, so a file of another bank is refused while the component is
    // still unchanged.
    ConferirBancoRetorno400(FxBoleto(), header, fpNumero, fpNome);
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno primeiro = Linha(retorno, 1);
    const QString codigo = header.Aparado(39, 12);
    // Without LeCedenteRetorno the code and the account are compared through the layout's table.
    if (header.Inteiro(125, 6, 0) > 0) {
        boleto.DataArquivo = header.Data(125, 2);
    }
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(22, 5, 0));
    // Name and code come from the header, document and account from the first detail. The agency
    // is a constant, as the file has none.
    if (boleto.LeCedenteRetorno) {
        c.Nome = header.Aparado(47, 30);
        try {
            c.SetCNPJCPF(primeiro.Aparado(4, 14));
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
        c.CodigoCedente = codigo;
        c.SetAgencia(QStringLiteral("0001"));
        c.SetConta(primeiro.Aparado(18, 11));
        c.ContaDigito = primeiro.Aparado(29, 1);
    }
    // Runs with or without LeCedenteRetorno. Anything but 1, an unreadable field included, becomes
    // a company.
    c.SetTipoInscricao(primeiro.Inteiro(2, 2, 0) == 1 ? pFisica : pJuridica);

    LerTitulosRetorno400(
        boleto, retorno, [this, &retorno](int i) { return Linha(retorno, i); },
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            titulo.SeuNumero = linha.Copiar(38, 25);
            titulo.SetNossoNumero(linha.Copiar(63, 10));
            titulo.SetCarteira(linha.Copiar(107, 2));
            titulo.NumeroDocumento = linha.Copiar(117, 10);
            // Set before the rest because the strictness, the reasons and their texts below depend
            // on the kind.
            titulo.OcorrenciaOriginal.Tipo =
                CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(109, 2, 0)));
            // Settlements, and other lines with an amount at 254 to 266, are read strictly. This
            // must precede the dates and values, which are read under the mode chosen here.
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo) ||
                             linha.Inteiro(254, 13, 0) != 0);
            const TFxTipoOcorrencia tipo = titulo.OcorrenciaOriginal.Tipo;
            if (tipo == toRetornoBaixaRejeitada || tipo == toRetornoInstrucaoRejeitada ||
                tipo == toRetornoRegistroRecusado) {
                // Four reasons of four digits, at 378, 382, 386 and 390. An entry of "0000" is
                // skipped without ending the loop, so a reason after a gap is still found.
                for (int pos = 378; pos <= 390; pos += 4) {
                    const QString motivo = linha.Copiar(pos, 4);
                    if (motivo == QLatin1String("0000")) {
                        continue;
                    }
                    // The default of -1 tells an unreadable reason from a number, and Falhar then
                    // reports its exact positions.
                    const int numero = static_cast<int>(linha.Inteiro(pos, 4, -1));
                    if (numero < 0) {
                        linha.Falhar(pos, 4, QStringLiteral("motivo não numérico"));
                    }
                    // Code and text are appended together, so the same index in both lists belongs
                    // to the same reason.
                    titulo.MotivoRejeicaoComando.append(motivo);
                    titulo.DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(tipo, numero));
                }
            }
            // Without strictness a zero date leaves DataOcorrencia untouched; on a strict line the
            // field is read even when zero. DataCredito follows the same rule below.
            if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
                titulo.DataOcorrencia = linha.Data(111, 2);
            }
            const QString especie =
                EspecieLida400(static_cast<int>(linha.Inteiro(174, 2, -1)), "OUT");
            // An empty result keeps the species the title already has.
            if (!especie.isEmpty()) {
                titulo.EspecieDoc = especie;
            }
            LerCaracteristicaTitulo400(linha, titulo);
            LerVencimentoRetorno400(linha, titulo, true);
            LerValoresRetorno400(linha, titulo, false);
            // Copied after LerValoresRetorno400, so that the amount paid follows the values read
            // from this line.
            titulo.ValorPago = titulo.ValorRecebido;
            titulo.ValorOutrosCreditos = linha.Valor(280, 13);
            if (linha.Inteiro(296, 6, 0) > 0 || linha.Estrita()) {
                titulo.DataCredito = linha.Data(296, 2);
            }
        });
}

}  // namespace banking
