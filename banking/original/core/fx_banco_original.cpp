// Original layout: identity, nosso número and its digit, barcode, printed fields, the CNAB 400
// remittance (detail and informative record) and return, occurrence and reason tables.
#include "banking/original/core/fx_banco_original.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_banco_cobranca400.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_motivos_rejeicao400.h"
#include "banking/boleto/core/fx_ocorrencias_cip400.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/digitos_verificadores.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// The shared table with the bank's text of 20; an unknown code is another occurrence.
const TabelaOcorrenciasCip400& Ocorrencias() {
    // The bank's own row takes the place of the shared text for code 20; the other codes keep the
    // shared wording.
    static constexpr OcorrenciaCip400 kProprias[] = {
        {20, toRetornoRecebimentoInstrucaoSustarProtesto, "20 - Motivo 20"},
    };
    // The table is built on first use and lives until the program ends. That matters because the
    // constructor below hands its address to the base class.
    static const TabelaOcorrenciasCip400 tabela(kProprias, toRetornoOutrasOcorrencias,
                                                "Outras ocorrências");
    return tabela;
}

// The species codes; any other species goes as "99".
constexpr EspecieRemessa400 kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"},
                                           {"RC", "05"}, {"AP", "08"}, {"DS", "12"}};

}  // namespace

// The base class receives the bank number 212 and the widths: 10 for nosso número, 4 for the
// branch, 7 for the account and 3 for the wallet. The 10 has to match the width used for the check
// digit and for columns 63-72 of the detail.
TFxBancoOriginal::TFxBancoOriginal(TFxBanco* AOwner)
    : TFxBancoCobranca400(AOwner, {"ORIGINAL", 212, 7, 10, 4, 7, 3, "Original", &Ocorrencias()}) {}

// The factory builds a separate layout object for each owner that asks for this bank.
void RegistrarLayoutOriginal() {
    RegistrarLayout(cobBancoOriginal,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoOriginal>(dono); });
}

QString TFxBancoOriginal::GetLocalPagamento() {
    return QStringLiteral("Pagavel em qualquer banco até o vencimento.");
}

// The code has 15 characters: 090, branch 4, branch digit 1 and operation 7. Branch 1234, digit 5
// and operation 1234567 give 090123451234567. The header, the detail and the check of a return
// share it, so a change here also decides which returns are accepted.
QString TFxBancoOriginal::CodigoEmpresa() const {
    const TFxCedente& c = Cedente();
    return QStringLiteral("090") + CampoNumerico(c.Agencia().trimmed(), 4, "agência") +
           CampoNumerico(c.AgenciaDigito.trimmed(), 1, "dígito da agência") +
           CampoNumerico(c.Operacao.trimmed(), 7, "operação");
}

// The digit covers branch, wallet and nosso número in that order, 17 digits for a wallet of three.
// The same number in another branch or wallet may therefore have a different digit.
QString TFxBancoOriginal::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const QString texto = Cedente().Agencia() + titulo.Carteira() +
                          CampoNumerico(titulo.NossoNumero(), 10, "nosso número");
    // Non-digits would enter the digit as character codes.
    if (!texto.isEmpty() && !platform::fxutil::ApenasDigitos(texto)) {
        throw EFxBoleto(
            QStringLiteral(
                "Os campos agência e carteira do nosso número aceitam apenas dígitos: %1")
                .arg(texto));
    }
    return QString::number(platform::fxutil::Modulo10(texto));
}

// The number is printed at the full 10 digits, the same form that enters the digit, so the two can
// be checked against each other.
QString TFxBancoOriginal::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return NossoNumeroImpresso400(titulo.Carteira(),
                                  CampoNumerico(titulo.NossoNumero(), 10, "nosso número"),
                                  CalcularDigitoVerificador(titulo));
}

QString TFxBancoOriginal::MontarCodigoBarras(const TFxTitulo& titulo) {
    // An empty number, one without digits and one of zeros all convert to 0 and are refused;
    // otherwise a barcode would be built for a title that cannot be identified.
    if (SomenteNumeros(titulo.NossoNumero()).toLongLong() == 0) {
        throw EFxBoleto(QStringLiteral("Banco ") + fpNome +
                        QStringLiteral(":: Nosso Número não Informado"));
    }
    // The free field is built from the beneficiary, the wallet and the number. The digit is passed
    // in, so the barcode carries the same one as the slip and the remittance.
    return CodigoBarrasCampoLivre400(
        *this, titulo,
        CampoLivreOperacao400(Cedente(), titulo.Carteira(), titulo.NossoNumero(),
                              CalcularDigitoVerificador(titulo)));
}

// The counters restart with the file, so this runs before the details. The company code takes the
// 20 columns from 27, left over columns staying as fill; the remittance number is not used.
void TFxBancoOriginal::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    remessa.append(
        HeaderCobranca400(Registro(400, QStringLiteral("header CNAB 400")),
                          {27, 20, TipoCampoCnab::Alfa, CodigoEmpresa(), "código da empresa"},
                          Cedente().Nome, fpNumero, QStringLiteral("BANCO ORIGINAL"),
                          platform::base::DateTimeToTDateTime(FxBoleto().Agora())));
}

// A title produces one detail and, when it has informative lines, a second record. A negative fine
// goes as zero and a species outside kEspecies as 99, so neither stops the file; a command other
// than an entry does.
void TFxBancoOriginal::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    // Every record goes as an entry ("01"): another command would reach the bank as one.
    if (titulo.OcorrenciaOriginal.Tipo != toRemessaRegistrar) {
        throw EFxBoleto(QStringLiteral("O banco Original não aceita a ocorrência de remessa %1: "
                                       "apenas entrada.")
                            .arg(NomeTipoOcorrencia(titulo.OcorrenciaOriginal.Tipo)));
    }
    // A reissue by the bank counts as issued by the bank and gives "1" in column 108; the
    // remaining choices give "D".
    const bool bancoEmite = c.ResponEmissao == tbBancoEmite || c.ResponEmissao == tbBancoReemite;
    using enum TipoCampoCnab;
    // A fine goes with two decimals, an amount or a rate alike; no drawer.
    remessa.append(DetalheCobranca400(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")), c, titulo, fpNumero,
        static_cast<int>(remessa.size()) + 1,
        {
            {2, 2, Fixo, c.TipoInscricao() == pFisica ? "01" : "02", "tipo de inscrição"},
            {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do beneficiário"},
            {18, 20, Alfa, CodigoEmpresa(), "código da empresa"},
            {63, 10, Num, SomenteNumeros(titulo.NossoNumero()), "nosso número"},
            {73, 1, Fixo, CalcularDigitoVerificador(titulo), "dígito do nosso número"},
            {91, 13, Fixo,
             layout::Escalado(titulo.PercentualMulta > 0 ? titulo.PercentualMulta : 0, 13, "multa"),
             "multa"},
            {108, 1, Fixo, bancoEmite ? "1" : "D", "emissão"},
            {109, 2, Fixo, "01", "código de ocorrência"},
            {111, 10, Alfa, titulo.SeuNumero, "seu número"},
            {148, 2, Fixo,
             CodigoDaEspecie400(titulo.EspecieDoc, kEspecies).value_or(QStringLiteral("99")),
             "espécie"},
            {193, 13, Zeros},
            {352, 40, Brancos},
        }));
    // An empty list adds no type 2 record, so the next title follows the detail directly.
    const QStringList& info = titulo.Informativo;
    if (info.isEmpty()) {
        return;
    }
    // The detail is already in the list, so the size plus one is the next sequence number: after a
    // header and detail 2, this record is 3.
    remessa.append(RegistroLinhas400(Registro(400, QStringLiteral("informativo (tipo 2)")), info,
                                     static_cast<int>(remessa.size()) + 1));
}

void TFxBancoOriginal::LerCabecalhoRetorno400(const QStringList& retorno,
                                              const LinhaRetorno& header) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    // Zeros in the date columns set the file date to zero, so a date from an earlier reading does
    // not remain.
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    // With header and trailer alone, the second line would be the trailer and its columns would be
    // taken for the beneficiary's.
    if (retorno.size() > 2) {
        if (boleto.LeCedenteRetorno) {
            // The beneficiary comes from the file only when asked.
            c.Nome = header.Aparado(47, 30);
            // Kind 01 is a person and other values count as a company. The kind is set before the
            // document, which is validated by it.
            c.SetTipoInscricao(primeiro.Inteiro(2, 2, 0) == 1 ? pFisica : pJuridica);
            c.SetCNPJCPF(primeiro.Aparado(4, 14));
            // The operation is the tail of the company code: columns 26-32 hold its 7 digits and
            // the trimming removes the blanks up to 37.
            c.Operacao = primeiro.Aparado(26, 12);
            // The rest of the company code (090, agency and its digit, operation).
            c.SetAgencia(primeiro.Aparado(21, 4));
            c.AgenciaDigito = primeiro.Copiar(25, 1);
        }
        // Otherwise the company code and the CNPJ/CPF are compared by BeneficiarioRetorno.
    }
}

TabelaBeneficiarioRetorno TFxBancoOriginal::BeneficiarioRetorno(const QStringList& retorno) {
    // A file with lines of 240 columns has its data elsewhere, so the base class describes it.
    if (!retorno.isEmpty() && retorno[0].size() == 240) {
        return TFxBancoClass::BeneficiarioRetorno(retorno);
    }
    using I = ItemBeneficiario;
    TabelaBeneficiarioRetorno t;
    // Account and agreement are declared absent with their reason, because this return has no
    // column of its own for either. The operation is still checked, as part of the company code.
    t.Ausente(I::Conta, QStringLiteral("a operação (26-32) ocupa o lugar da conta no código da "
                                       "empresa"));
    t.Ausente(I::Convenio, QStringLiteral("o código da empresa (18-37) é o banco, a agência e a "
                                          "operação, conferido como a agência"));
    // Without a detail between header and trailer there is nothing to compare, and the table goes
    // back with just the two absences.
    if (retorno.size() <= 2) {
        return t;
    }
    // The first detail's company code (18-37: "090", branch and its digit, operation), compared
    // as the branch's, and its CNPJ/CPF (4-17).
    t.Definir({I::Agencia, 1, 18, 20, CodigoEmpresa(),
               QStringLiteral("Código da Empresa do arquivo inválido")});
    t.Definir({I::Documento, 1, 4, 14, layout::Documento(Cedente().CNPJCPF())});
    return t;
}

// The title's occurrence kind decides below whether reasons are read, so it has to be known by
// then. The shared readers handle the due date and the amounts, while the columns particular to
// this layout are read here.
void TFxBancoOriginal::LerDetalheRetorno400(LinhaRetorno& linha, TFxTitulo& titulo) {
    titulo.NumeroDocumento = linha.Copiar(38, 25);
    titulo.SetNossoNumero(NossoNumeroRetorno400(linha));
    titulo.SetCarteira(linha.Copiar(83, 3));
    LerCaracteristicaTitulo400(linha, titulo);
    // A date of zeros is left out, but a strict line is read regardless, so that damaged digits
    // are noticed.
    if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
        titulo.DataOcorrencia = linha.Data(111, 2);
    }
    titulo.SeuNumero = linha.Copiar(117, 10);
    LerVencimentoRetorno400(linha, titulo, false);
    // A species number that the shared table does not know becomes "Outros".
    titulo.EspecieDoc = EspecieLida400(static_cast<int>(linha.Inteiro(174, 2, 0)), "Outros");
    LerValoresRetorno400(linha, titulo, false);
    const TFxTipoOcorrencia tipo = titulo.OcorrenciaOriginal.Tipo;
    // The reason columns are read for these three rejection kinds alone; for another occurrence
    // their content is not treated as a rejection.
    if (tipo == toRetornoBaixaRejeitada || tipo == toRetornoInstrucaoRejeitada ||
        tipo == toRetornoRegistroRecusado) {
        // Up to three reasons stand two columns apart, from 378 to 383. The function passed in
        // gives their texts for the kind of this title, since a reason's meaning depends on it.
        LerMotivosRejeicao400(linha, titulo, {378, 380, 382}, [this, tipo](const QString& m) {
            return CodMotivoRejeicaoToDescricao(tipo, m);
        });
    }
    // The credit date is stored when columns 386-391 hold a number above zero; an occurrence
    // without a credit leaves the title's date as it was.
    if (linha.Inteiro(386, 6, 0) > 0) {
        titulo.DataCredito = linha.Data(386, 2);
    }
}

// The reason comes as text, as it is read from the file, and the shared table answers by the pair
// of kind and reason.
QString TFxBancoOriginal::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                       const QString& codMotivo) {
    return MotivoRejeicao400(tipo, codMotivo);
}

}  // namespace banking
