// Industrial do Brasil layout: identity, nosso número and its digit, barcode, printed fields,
// the CNAB 400 remittance and return, occurrence and reason tables.
#include "banking/industrialbrasil/core/fx_banco_industrial_brasil.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_banco_cobranca400.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_motivos_rejeicao400.h"
#include "banking/boleto/core/fx_ocorrencias_cip400.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/boleto/core/fx_sacador_notas400.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// The shared table as the bank publishes it; an unknown code is no occurrence.
const TabelaOcorrenciasCip400& Ocorrencias() {
    // Built on the first call and kept until the program ends. The constructor hands out its
    // address, so the table has to outlive every layout object that points to it.
    static const TabelaOcorrenciasCip400 tabela({}, toTipoOcorrenciaNenhum, "Outras ocorrências");
    return tabela;
}

}  // namespace

TFxBancoIndustrialBrasil::TFxBancoIndustrialBrasil(TFxBanco* AOwner)
    : TFxBancoCobranca400(
          AOwner, {"BCO INDUSTRIAL", 604, 1, 10, 4, 7, 3, "Industrial do Brasil", &Ocorrencias()}) {
}

// Stores a factory under the bank's type, and each call of the factory gives a new layout that
// belongs to its caller. The tests run this registration again for every case.
void RegistrarLayoutIndustrialBrasil() {
    RegistrarLayout(cobBancoIndustrialBrasil, [](TFxBanco* dono) {
        return std::make_unique<TFxBancoIndustrialBrasil>(dono);
    });
}

QString TFxBancoIndustrialBrasil::GetLocalPagamento() {
    return QStringLiteral("Pagavel em qualquer banco até o vencimento.");
}

// "D", "4" and 110 are one wallet, "6" and 121 the other, on the slip, in the digit, the
// barcode and the file alike.
QString TFxBancoIndustrialBrasil::Carteira(const TFxTitulo& titulo) {
    // The wallet is brought to its number before the check, so "D" passes as 110 while "112"
    // throws. The digit, the printed number, the barcode and position 108 of the detail all take
    // the wallet from here, which is why they refuse the same titles. A caller may therefore treat
    // "not 110" as 121.
    const QString carteira = CarteiraLetraOuNumero(titulo.Carteira(), true);
    if (carteira != QLatin1String("110") && carteira != QLatin1String("121")) {
        throw EFxBoleto(QStringLiteral("Carteira Inválida.\r\nUtilize \"121 ou 110\""));
    }
    return carteira;
}

QString TFxBancoIndustrialBrasil::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // The number is filled to ten digits before it enters the digit, in the same form in which it
    // is printed. Branch 1234, wallet 110 and number 12345 give 1234 110 0000012345, whose
    // weighted digits add up to 32, so the digit is 8. The branch's own check digit takes no part.
    return DigitoAgenciaCarteiraNossoNumero(
        Cedente().Agencia() + Carteira(titulo) +
        CampoNumerico(titulo.NossoNumero(), 10, "nosso número"));
}

QString TFxBancoIndustrialBrasil::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    // Wallet, number and digit come from the same helpers as the barcode, so the slip can't
    // disagree with it. With branch 1234-5 the title above prints as 12345/110/0000012345-8.
    return NossoNumeroImpresso400(Carteira(titulo),
                                  CampoNumerico(titulo.NossoNumero(), 10, "nosso número"),
                                  CalcularDigitoVerificador(titulo));
}

QString TFxBancoIndustrialBrasil::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    // The free field runs branch, wallet, operation, number and digit, for example 1234 110
    // 7654321 0000012345 8, which makes 25 digits. The operation comes from the beneficiary, not
    // from the title.
    return CampoLivreOperacao400(Cedente(), Carteira(titulo), titulo.NossoNumero(),
                                 CalcularDigitoVerificador(titulo));
}

void TFxBancoIndustrialBrasil::GerarRegistroHeader400(int, QStringList& remessa) {
    // The counters start again with the header, before any detail of the new file is built. The
    // remittance number is left unnamed because this header doesn't use it.
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    remessa.append(HeaderCobranca400(
        Registro(400, QStringLiteral("header CNAB 400")),
        {27, 20, TipoCampoCnab::Alfa, c.CodigoCedente, "código do beneficiário"}, c.Nome, fpNumero,
        fpNome, platform::base::DateTimeToTDateTime(FxBoleto().Agora())));
}

// One title gives its detail, then the drawer's record if there is one, then its invoice records.
// The header must already be in the list, because record numbers are taken from the list's size.
void TFxBancoIndustrialBrasil::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacadoAvalista& avalista = titulo.Sacado.SacadoAvalista;
    // With a guarantor's document on the title, positions 4 to 17 carry that document in place of
    // the beneficiary's. A document of blanks counts as none.
    const bool comSacador = !avalista.CNPJCPF.trimmed().isEmpty();
    // A fixed fine goes as its amount in cents, a percentage with four decimals.
    const QString valorMulta =
        CampoEscalado(titulo.PercentualMulta > 0 ? titulo.PercentualMulta : 0,
                      titulo.MultaValorFixo ? 2 : 4, 13, "multa (posições 91 a 103)");
    // A result of zero or less is written as 00. The field has two positions, so 120 days is
    // refused rather than cut.
    const int diasProtesto = DiasProtestoCobranca400(titulo);
    using enum TipoCampoCnab;
    // The record number is the list's size before the append plus one, so the first detail after
    // the header is number 2. Position 108 compares the normalised wallet, so "D" and "4" both
    // give "4". The pairs beside the occurrence type are this bank's own codes for stopping a
    // protest (18) and changing the title's value (47).
    remessa.append(DetalheCobranca400(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")), c, titulo, fpNumero,
        static_cast<int>(remessa.size()) + 1,
        {
            {4, 14, Inscricao, comSacador ? avalista.CNPJCPF : c.CNPJCPF(), "CNPJ/CPF"},
            {18, 20, Alfa, c.CodigoCedente, "código do beneficiário"},
            {63, 10, Num, SomenteNumeros(titulo.NossoNumero()), "nosso número"},
            {73, 1, Fixo, CalcularDigitoVerificador(titulo), "dígito do nosso número"},
            {91, 13, Fixo, valorMulta, "multa"},
            {108, 1, Fixo, Carteira(titulo) == QLatin1String("110") ? "4" : "6", "carteira"},
            {109, 2, Fixo,
             CodigoMovimentoRemessa400(
                 titulo.OcorrenciaOriginal.Tipo,
                 {{toRemessaSustarProtesto, "18"}, {toRemessaAlterarValorTitulo, "47"}}),
             "código de ocorrência"},
            {148, 2, Fixo, CodigoEspecie400(titulo.EspecieDoc, EspeciesCobranca400()), "espécie"},
            {161, 13, Fixo,
             CampoEscalado(titulo.ValorMoraJuros, 2, 13, "juros de mora (posições 161 a 173)"),
             "juros de mora"},
            {392, 2, Num, diasProtesto > 0 ? diasProtesto : 0,
             "dias de protesto (posições 392 a 393)"},
        },
        kNomesPagadorPosicoes400));
    // The size is read again after the detail went in, so this record takes the next number. An
    // empty result means that the title has no drawer record, and nothing is appended.
    const QString sacador =
        RegistroSacadorAvalista400(FxBoleto(), titulo, avalista.TipoPessoa == pFisica ? "03" : "04",
                                   static_cast<int>(remessa.size()) + 1);
    if (!sacador.isEmpty()) {
        remessa.append(sacador);
    }
    AnexarRegistrosNotas400(FxBoleto(), titulo, remessa);
}

void TFxBancoIndustrialBrasil::LerCabecalhoRetorno400(const QStringList& retorno,
                                                      const LinhaRetorno& header) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    boleto.DataArquivo = header.Data(95, 2);
    if (retorno.size() > 2) {
        const LinhaRetorno primeiro = Linha(retorno, 1);
        if (boleto.LeCedenteRetorno) {
            c.Nome = header.Aparado(47, 30);
            c.SetCNPJCPF(primeiro.Aparado(4, 14));
            c.CodigoCedente = primeiro.Aparado(18, 20);
            // Type 1 is a person; every other number, zero included, is taken as a company.
            c.SetTipoInscricao(primeiro.Inteiro(2, 2, 0) == 1 ? pFisica : pJuridica);
        }
    }
}

TabelaBeneficiarioRetorno TFxBancoIndustrialBrasil::BeneficiarioRetorno(
    const QStringList& retorno) {
    // Branch and account are declared absent with a reason, since this return offers nothing to
    // compare them with. The code in the detail is what ties the file to the beneficiary.
    TabelaBeneficiarioRetorno t = BeneficiarioCodigoDetalhe400(
        retorno, 18, 20,
        QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do componente %2."));
    t.Ausente(ItemBeneficiario::Agencia,
              QStringLiteral("o retorno do Industrial do Brasil nomeia o beneficiário pelo "
                             "código (18-37 do detalhe), sem agência"));
    t.Ausente(ItemBeneficiario::Conta,
              QStringLiteral("o retorno do Industrial do Brasil nomeia o beneficiário pelo "
                             "código (18-37 do detalhe), sem conta"));
    return t;
}

bool TFxBancoIndustrialBrasil::RetornoEstrito400(const LinhaRetorno&,
                                                 TFxTipoOcorrencia tipo) const {
    // In a settlement a damaged amount refuses the file instead of being read leniently.
    return EhOcorrenciaLiquidacao(tipo);
}

void TFxBancoIndustrialBrasil::LerDetalheRetorno400(LinhaRetorno& linha, TFxTitulo& titulo) {
    titulo.SeuNumero = linha.Copiar(38, 25);
    titulo.SetNossoNumero(linha.Copiar(63, 10));
    titulo.SetCarteira(linha.Copiar(83, 3));
    titulo.NumeroDocumento = linha.Copiar(117, 10);
    // The occurrence type must already be on the title when this runs; it is read here, not set.
    // It decides whether positions 378 to 383 are read as three reason codes of two characters
    // each.
    const TFxTipoOcorrencia tipo = titulo.OcorrenciaOriginal.Tipo;
    if (tipo == toRetornoBaixaRejeitada || tipo == toRetornoInstrucaoRejeitada ||
        tipo == toRetornoRegistroRecusado) {
        // The type goes along with each code because the text of a reason depends on the kind of
        // occurrence as well as on the code.
        LerMotivosRejeicao400(linha, titulo, {378, 380, 382}, [this, tipo](const QString& m) {
            return CodMotivoRejeicaoToDescricao(tipo, m);
        });
    }
    titulo.DataOcorrencia = linha.Data(111, 2);
    titulo.EspecieDoc = EspecieLida400(static_cast<int>(linha.Inteiro(174, 2, 0)), "OUT");
    LerCaracteristicaTitulo400(linha, titulo);
    LerVencimentoRetorno400(linha, titulo, true);
    LerValoresRetorno400(linha, titulo, true);
    // Zeros mean that no credit date was given, and the title's date then stays untouched.
    if (linha.Inteiro(386, 6, 0) != 0) {
        titulo.DataCredito = linha.Data(386, 2);
    }
}

QString TFxBancoIndustrialBrasil::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                               const QString& codMotivo) {
    return MotivoRejeicao400(tipo, codMotivo);
}

}  // namespace banking
