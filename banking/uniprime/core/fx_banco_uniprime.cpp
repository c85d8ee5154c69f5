// Uniprime layout: identity, nosso número and its digit, barcode, printed fields, the CNAB 400
// remittance, the CNAB 400 and 240 returns and the refusal of a CNAB 240 remittance.
#include "banking/uniprime/core/fx_banco_uniprime.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

QString NumeroPreenchido(const QString& texto, int largura, const char* campo) {
    bool ok = false;
    const qint64 n = SomenteNumeros(texto).toLongLong(&ok);
    return CampoNumerico(ok ? n : 0, largura, campo);
}

}  // namespace

TFxBancoUniprime::TFxBancoUniprime(TFxBanco* AOwner) : TFxBancoFormatoBradesco400(AOwner) {
    fpNumero = 99;
    fpDigito = 10;
    fpNome = QStringLiteral("Uniprime");
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

void RegistrarLayoutUniprime() {
    RegistrarLayout(cobUniprime,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoUniprime>(dono); });
}

QString TFxBancoUniprime::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    return DigitoModulo11P(CampoNumerico(titulo.Carteira().trimmed(), 2, "carteira") +
                           CampoNumerico(titulo.NossoNumero(), 11, "nosso número"));
}

QString TFxBancoUniprime::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.Carteira() + QChar('/') + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoUniprime::MontarCampoCodigoCedente(const TFxTitulo&) {
    return AgenciaContaCedente(Cedente().Agencia());
}

QString TFxBancoUniprime::MontarCodigoBarras(const TFxTitulo& titulo) {
    return CodigoBarrasFormato(titulo, SomenteNumeros(Cedente().Agencia()),
                               titulo.Carteira().trimmed(), titulo.NossoNumero(), false);
}

TFxNossoNumeroRemessa TFxBancoUniprime::MontarNossoNumeroRemessa(const TFxTitulo& titulo) {
    const QString digitos = SomenteNumeros(titulo.NossoNumero());
    const bool zero = digitos.isEmpty() || SemZerosAEsquerda(digitos).isEmpty();
    if (Cedente().ResponEmissao == tbBancoEmite && zero) {
        return {QString(11, QChar('0')), QStringLiteral("0")};
    }
    // Without a number the record would be short: the office must number its titles.
    if (digitos.isEmpty()) {
        throw EFxBoleto(
            QStringLiteral("O campo nosso número (posições 71 a 81) precisa ser "
                           "informado quando o banco não emite o boleto."));
    }
    return {CampoNumerico(digitos, 11, "nosso número"), CalcularDigitoVerificador(titulo)};
}

QString TFxBancoUniprime::MontarInstrucoesProtesto400(const TFxTitulo& titulo) {
    return InstrucoesProtestoFormato400(titulo);
}

QString TFxBancoUniprime::DefineEspecieDoc(const TFxTitulo& titulo) {
    const QString especie = titulo.EspecieDoc.trimmed();
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},    {"REC", "05"},
                     {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"Outros", "99"}};
    if (const char* codigo = CodigoDaEspecie(kEspecies, especie)) {
        return QLatin1String(codigo);
    }
    // A kind outside the table would be cut ("DMI" as "DM"): refused.
    if (especie.size() > 2) {
        throw EFxBoleto(QStringLiteral("Espécie de documento informada incorretamente!"));
    }
    return especie;
}

void TFxBancoUniprime::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    using enum TipoCampoCnab;
    AnexarHeaderRemessa400(
        numeroRemessa, remessa,
        {{27, 20, Num, SomenteNumeros(Cedente().CodigoCedente), "código do cedente"}});
}

void TFxBancoUniprime::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    ContaTitulo400 conta;
    conta.nossoNumero = MontarNossoNumeroRemessa(titulo);
    conta.carteira = NumeroPreenchido(titulo.Carteira().trimmed(), 3, "carteira");
    conta.agencia = NumeroPreenchido(c.Agencia(), 5, "agência");
    conta.conta = NumeroPreenchido(c.Conta(), 7, "conta");
    conta.contaDigito = c.ContaDigito;
    const std::vector<CampoCnab> base = CamposDetalhe400(titulo, remessa, &conta);
    const QString primeiraMensagem = titulo.Mensagem.isEmpty() ? QString() : titulo.Mensagem[0];
    using enum TipoCampoCnab;
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")), base,
        {
            {63, 3, Fixo, "000", "banco do débito"},
            {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
             "código de ocorrência"},
            {148, 2, Alfa, DefineEspecieDoc(titulo), "espécie"},
            {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
            {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
            {335, 60, Alfa, primeiraMensagem, "primeira mensagem"},
        }));
    if (titulo.Mensagem.size() > 1) {
        remessa.append(RegistroMensagens400(titulo, 1, static_cast<int>(remessa.size()) + 1, &conta,
                                            {{322, 45, Brancos}}));
    }
}

void TFxBancoUniprime::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

void TFxBancoUniprime::Recusar240() const {
    RecusarRemessa240(QStringLiteral("Uniprime"));
}

QString TFxBancoUniprime::GerarRegistroHeader240(int) {
    Recusar240();
}

QString TFxBancoUniprime::GerarRegistroTransacao240(TFxTitulo&) {
    Recusar240();
}

QString TFxBancoUniprime::GerarRegistroTrailler240(const QStringList&) {
    Recusar240();
}

void TFxBancoUniprime::LerRetorno400(const QStringList& retorno) {
    CabecalhoRetorno400 cabecalho;
    cabecalho.codigoEsperado = Cedente().CodigoCedente;
    cabecalho.nomeCodigo = "código do cedente";
    cabecalho.guardaCodigoCedente = true;
    LerRetornoFormato400(retorno, cabecalho);
}

void TFxBancoUniprime::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    if (header.Inteiro(1, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    const QString documento = layout::Documento(header.Copiar(19, 14));
    if (!boleto.LeCedenteRetorno && documento != layout::Documento(c.CNPJCPF())) {
        throw EFxBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    }
    boleto.DataArquivo = header.Data(144, 146, 148, 4);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    if (boleto.LeCedenteRetorno) {
        c.Nome = header.Aparado(73, 30);
        c.SetCNPJCPF(documento);
        c.Convenio = header.Aparado(33, 20);
        c.SetTipoInscricao(header.Inteiro(18, 1, 0) == 1 ? pFisica : pJuridica);
    }

    boleto.ListadeBoletos.Clear();
    TFxTitulo* t = nullptr;
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(8, 1) != QLatin1String("3")) {
            continue;
        }
        if (linha.Copiar(14, 1) == QLatin1String("T")) {
            t = boleto.CriarTituloNaLista();
            t->OcorrenciaOriginal.Tipo =
                CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(16, 2, 0)));
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            t->SeuNumero = linha.Copiar(106, 25);
            t->NumeroDocumento = linha.Copiar(59, 15);
            t->SetCarteira(linha.Copiar(58, 1));
            LerVencimentoEValorSegmentoT240(linha, *t, 78, 4);
            t->SetNossoNumero(linha.Copiar(38, 11));
            for (int k = 0; k < 5; ++k) {
                const QString motivo = linha.Copiar(214 + 2 * k, 2);
                if (motivo.trimmed().isEmpty()) {
                    continue;
                }
                t->MotivoRejeicaoComando.append(motivo);
                t->DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
                    t->OcorrenciaOriginal.Tipo, CodigoNumerico(motivo, 0)));
            }
            continue;
        }
        if (t == nullptr) {
            continue;
        }
        // Any other segment after a "T" completes it; a later one overwrites an earlier one.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(78, 15, 0) != 0);
        t->ValorMoraJuros = linha.Valor(18, 15).ToDouble();
        t->ValorDesconto = linha.Valor(33, 15);
        t->ValorAbatimento = linha.Valor(48, 15);
        t->ValorIOF = linha.Valor(63, 15);
        t->ValorRecebido = linha.Valor(78, 15);
        t->ValorPago = t->ValorRecebido;
        t->ValorOutrasDespesas = linha.Valor(108, 15);
        t->ValorOutrosCreditos = linha.Valor(123, 15);
        LerDatasSegmentoU240(linha, *t, 8);
    }
}

}  // namespace banking
