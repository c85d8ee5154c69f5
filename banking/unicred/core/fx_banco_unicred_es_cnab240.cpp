// Unicred ES layout: the CNAB 240 file and batch headers and the detail segments P, Q and R,
// numbered as written; the base trailers count them.
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/texto_remessa.h"
#include "banking/unicred/core/fx_banco_unicred_es.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

// Returns the file header and the batch header as one string and restarts the counters first.
// GerarRegistroTransacao240 numbers its segments on from fpQtdRegsLote, so the headers have to be
// generated before the first title; calling this in the middle of a batch would start the
// numbering again.
QString TFxBancoUnicredES::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    TFxCedente& c = Cedente();
    // An account digit of more than one character supplies the digit for agency and account when
    // that one is blank: "95" gives "5". The value is stored in the beneficiary itself, so it
    // stays there after the header is written. A digit already filled in is left alone.
    if (c.ContaDigito.size() > 1 && c.DigitoVerificadorAgenciaConta.trimmed().isEmpty()) {
        c.DigitoVerificadorAgenciaConta = c.ContaDigito.right(1);
    }
    // The clock is read once, and both headers take their date and the time from this one reading,
    // so a run that crosses midnight cannot mix two days.
    const QDateTime agora = FxBoleto().Agora();
    const TDateTime hoje = platform::base::DateTimeToTDateTime(agora);
    // The batch version 944 is the 44 of the layout under the name "UNICRED".
    const int versaoLote = fpLayoutVersaoLote == 944 ? 44 : fpLayoutVersaoLote;

    using enum TipoCampoCnab;
    // InicioHeaderArquivo supplies the start of the record and this list goes on from 18. Each
    // position plus its width must give the next one, up to 192 + 49 = 241, one past the end of
    // the record. The blank that closes "REMESSA-PRODUCAO " belongs to the field: it makes up the
    // 17 characters of 175 to 191.
    const QString arquivo = MontarSobreBase(
        Registro(240, QStringLiteral("header de arquivo CNAB 240")),
        febraban240::InicioHeaderArquivo(fpNumero),
        {
            {18, 1, Fixo, CodigoTipoInscricaoBeneficiario(), "tipo de inscrição"},
            {19, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do beneficiário"},
            {33, 20, Brancos},
            {53, 5, Num, SomenteNumeros(c.Agencia()), "agência"},
            {58, 1, Fixo, CampoDigitoAgencia(), "dígito da agência"},
            {59, 14, Num, CodigoBeneficiarioHeader240().trimmed(), "código do beneficiário"},
            {73, 30, Alfa, c.Nome, "nome do beneficiário"},
            {103, 30, Alfa, NomeBancoHeader(), "nome do banco"},
            {133, 10, Brancos},
            {143, 1, Fixo, "1", "código remessa"},
            {144, 8, Data8, hoje, "data de geração"},
            {152, 6, Fixo, FormatarDataCnab(hoje, QStringLiteral("hhnnss")), "hora de geração"},
            {158, 6, Num, numeroRemessa, "número da remessa"},
            {164, 3, Num, fpLayoutVersaoArquivo, "versão do leiaute do arquivo"},
            {167, 5, Num, fpDensidadeGravacao, "densidade de gravação"},
            {172, 3, Fixo, "000", "zeros"},
            {175, 17, Fixo, "REMESSA-PRODUCAO ", "uso reservado"},
            {192, 49, Brancos},
        });
    // The CNPJ/CPF takes 15 positions here against 14 in the file header, so the fields after it
    // sit one column further right: the agency is at 54 and not at 53. Account and digit go
    // separately in 60 to 73, where the file header has the beneficiary code. The start of the
    // record receives versaoLote, already turned from 944 into 44.
    const QString lote =
        MontarSobreBase(Registro(240, QStringLiteral("header de lote CNAB 240")),
                        febraban240::InicioHeaderLote(fpNumero, versaoLote),
                        {
                            {18, 1, Fixo, CodigoTipoInscricaoBeneficiario(), "tipo de inscrição"},
                            {19, 15, Inscricao, c.CNPJCPF(), "CNPJ/CPF do beneficiário"},
                            {34, 20, Brancos},
                            {54, 5, Num, c.Agencia(), "agência"},
                            {59, 1, Fixo, CampoDigitoAgencia(), "dígito da agência"},
                            {60, 13, Num, c.Conta(), "conta"},
                            {73, 1, Fixo, CampoDigitoConta(), "dígito da conta"},
                            {74, 30, Alfa, c.Nome, "nome do beneficiário"},
                            {104, 80, Brancos},
                            {184, 8, Num, numeroRemessa, "número da remessa"},
                            {192, 8, Data8, hoje, "data de gravação"},
                            {200, 8, Zeros},
                            {208, 2, Zeros},
                            {210, 31, Brancos},
                        });
    // The two records share one string, parted by CR and LF without a closing break. Segment P of
    // the first title therefore becomes the third line of the file.
    return arquivo + QLatin1String("\r\n") + lote;
}

// Builds segments P and Q for one title, and segment R when it has a fine, in that order and with
// consecutive numbers. The counters move only after P and Q have been built, so a title refused up
// to that point leaves the batch numbering as it was.
QString TFxBancoUnicredES::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    // Number and digit come apart and are joined again for 38 to 48 of segment P: 0000000001 with
    // digit 9 fills the 11 positions as 00000000019.
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);

    // Protest or negativation days go with their code; a code that needs them without them
    // is refused before any record of the title is built.
    const QString protesto = CodigoProtestoNegativacao(titulo);
    // This value stands for every code outside the two branches below. Days left on a title that
    // is not to be protested are thus ignored: code 3 with 9 days is sent as "300".
    QString dias = QStringLiteral("00");
    if (protesto == QLatin1String("1") || protesto == QLatin1String("2")) {
        if (titulo.DiasDeProtesto < 1) {
            throw EFxBoleto(QStringLiteral("Informar a propriedade DiasDeProtesto !"));
        }
        // The field has two digits, so 5 days become "05", while 120 days are refused with an
        // error that names the field and are not cut short.
        dias = layout::Num(titulo.DiasDeProtesto, 2, "dias de protesto");
    } else if (protesto == QLatin1String("4") || protesto == QLatin1String("5")) {
        if (titulo.DiasDeNegativacao < 1) {
            throw EFxBoleto(QStringLiteral("Informar a propriedade DiasDeNegativacao !"));
        }
        dias = layout::Num(titulo.DiasDeNegativacao, 2, "dias de negativação");
    }
    const QString juros = CodigoMoraJurosRemessa(titulo);
    // Interest needs both an amount and a code other than "5". A title with 0.50 of interest but
    // no interest code sends "5" followed by zeros for date and amount, so that the record never
    // shows a charge beside the exempt code.
    const bool comJuros = juros != QLatin1String("5") && titulo.ValorMoraJuros > 0;
    // A beneficiary in Santa Catarina sends the first 10 characters right-aligned.
    const QString documento =
        c.UF == QLatin1String("SC")
            ? CampoTextoRemessa(titulo.NumeroDocumento, 10, FxBoleto().RemoveAcentosArqRemessa)
                  .trimmed()
                  .rightJustified(15, QChar(' '))
            : titulo.NumeroDocumento;
    // The fine figure alone decides whether segment R exists; a fine code on a title with a zero
    // figure produces no segment.
    const bool comMulta = titulo.PercentualMulta > 0;
    // With fpQtdRegsLote at 0, P takes number 1, Q takes 2 and R takes 3, and the next title
    // starts at 4. Without a fine it starts at 3.
    const int p = fpQtdRegsLote + 1;

    using enum TipoCampoCnab;
    // The base class fills 142 to 220 (discount, IOF, rebate and company use) and 224 to 240. The
    // list below has to leave those columns alone and supply the rest, 1 to 141 and 221 to 223.
    const std::vector<CampoCnab> desconto = CamposDescontoSegmentoP(titulo);
    const QString segP = MontarSobreBase(
        Registro(240, QStringLiteral("segmento P")), desconto,
        {
            {1, 3, Num, fpNumero, "banco"},
            {4, 4, Fixo, "0001", "lote"},
            {8, 1, Fixo, "3", "tipo de registro"},
            {9, 5, Num, p, "sequencial do registro"},
            {14, 1, Fixo, "P", "segmento"},
            {15, 1, Brancos},
            {16, 2, Fixo, movimento, "movimento"},
            {18, 5, Num, c.Agencia(), "agência"},
            {23, 1, Alfa, c.AgenciaDigito.left(1), "dígito da agência"},
            {24, 12, Num, c.Conta(), "conta"},
            {36, 1, Num, SomenteNumeros(c.ContaDigito).left(1), "dígito da conta"},
            {37, 1, Fixo, "0", "zero"},
            {38, 11, Fixo, CampoTexto(nn.NossoNumero + nn.Digito, 11, QChar('0')), "nosso número"},
            {49, 8, Brancos},
            {57, 2, Num, titulo.Carteira().trimmed(), "carteira"},
            {59, 4, Brancos},
            {63, 15, Alfa, documento, "número do documento"},
            {78, 8, Data8, titulo.Vencimento(), "vencimento"},
            {86, 15, Valor, titulo.ValorDocumento(), "valor do título"},
            {101, 6, Brancos},
            {107, 1, Fixo, "N", "identificação"},
            {108, 1, Fixo, DefineCaucionada(titulo), "caucionada"},
            {109, 1, Fixo, CodigoAceite(titulo), "aceite"},
            {110, 8, Data8, titulo.DataDocumento, "data de emissão"},
            {118, 1, Fixo, juros, "código de juros"},
            {119, 8, Data8, comJuros ? titulo.DataMoraJuros : TDateTime(0), "data de juros"},
            {127, 15, Fixo,
             comJuros ? layout::Escalado(titulo.ValorMoraJuros, 15, "juros") : CampoZeros(15),
             "juros"},
            {221, 1, Fixo, protesto, "código de protesto"},
            {222, 2, Fixo, dias, "dias de protesto"},
        });
    // Segment Q as FEBRABAN lays it out, blank from 210.
    const QString segQ = febraban240::SegmentoQ(Registro(240, QStringLiteral("segmento Q")),
                                                {fpNumero, p + 1, "Q", movimento},
                                                Pagador240(sacado), {{210, 31, Brancos}});
    // Titles and records are counted separately: this call is made once per title, whereas
    // fpQtdRegsLote advances by the number of segments written.
    ContarTituloLote(titulo);
    if (!comMulta) {
        fpQtdRegsLote += 2;
        return segP + QLatin1String("\r\n") + segQ;
    }
    // Code and amount come from this layout's own CodigoMulta and ValorMulta, not from the codes
    // of the RS class. A 2 % fine gives code 2 and 000000000000200, and a title without a fine
    // date is sent with the day after its due date.
    const QString segR = Registro(240, QStringLiteral("segmento R"))
                             .Montar({
                                 {1, 3, Num, fpNumero, "banco"},
                                 {4, 4, Fixo, "0001", "lote"},
                                 {8, 1, Fixo, "3", "tipo de registro"},
                                 {9, 5, Num, p + 2, "sequencial do registro"},
                                 {14, 1, Fixo, "R", "segmento"},
                                 {15, 1, Brancos},
                                 {16, 2, Fixo, movimento, "movimento"},
                                 {18, 48, Brancos},
                                 {66, 1, Fixo, CodigoMulta(titulo), "código da multa"},
                                 {67, 8, Fixo, DataMultaRemessa(titulo, QStringLiteral("ddmmyyyy")),
                                  "data da multa"},
                                 {75, 15, Fixo, ValorMulta(titulo, 15), "multa"},
                                 {90, 151, Brancos},
                             });
    fpQtdRegsLote += 3;
    return segP + QLatin1String("\r\n") + segQ + QLatin1String("\r\n") + segR;
}

}  // namespace banking
