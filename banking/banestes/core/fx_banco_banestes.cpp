// Banestes layout: identity, the ASBACE key and nosso-número digits, barcode, printed fields,
// the CNAB 400 remittance and return.
#include "banking/banestes/core/fx_banco_banestes.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/asbace.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// Modulus 11, weights 2 to 13 from the right; 0 for a remainder of 0 or 1.
int Modulo11Banestes(const QString& digitos) {
    // Expects characters '0' to '9', since each is turned into a value by subtracting '0';
    // CalcularDigitoVerificador strips everything else before calling. An empty string sums to 0
    // and gives 0.
    int soma = 0;
    int peso = 2;
    for (auto i = digitos.size(); i > 0; --i) {
        soma += (digitos.at(i - 1).unicode() - '0') * peso;
        // The thirteenth digit from the right weighs 2 again.
        peso = peso == 13 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // For "00000123" the sum is 3*2 + 2*3 + 1*4 = 16, the remainder 5 and the digit 6. Remainders
    // 0 and 1 would give 11 and 10, which do not fit in one position.
    return resto <= 1 ? 0 : 11 - resto;
}

// Two numberings lead to the same species, a code and that code plus 20: 1 and 21 are both DM. A
// blank field gives "99" and a filled but unlisted one gives "DV", so the two cases stay apart in
// the title.
QString EspecieRetorno(const QString& codigo) {
    if (codigo.trimmed().isEmpty()) {
        return QStringLiteral("99");
    }
    switch (CodigoNumerico(codigo.trimmed(), -1)) {
        case 1:
        case 21:
            return QStringLiteral("DM");
        case 2:
        case 22:
            return QStringLiteral("NP");
        case 3:
        case 23:
            return QStringLiteral("NS");
        case 4:
        case 24:
            return QStringLiteral("CS");
        case 5:
        case 25:
            return QStringLiteral("RC");
        case 10:
        case 30:
            return QStringLiteral("LC");
        case 11:
        case 31:
            return QStringLiteral("DS");
        default:
            return QStringLiteral("DV");
    }
}

}  // namespace

TFxBancoBanestes::TFxBancoBanestes(TFxBanco* AOwner) : TFxBancoIdentificado(AOwner) {
    DefinirIdentidade(21, 3, "Banestes");
    DefinirTamanhos(8, 3, 11, 2);
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 40;
    fpCodigosMoraAceitos = QStringLiteral("01239");
}

void RegistrarLayoutBanestes() {
    RegistrarLayoutDe<TFxBancoBanestes>(cobBanestes);
}

// Empty override: this hook demands no agency check digit, and the printed beneficiary code shows
// the agency without one.
void TFxBancoBanestes::EhObrigatorioAgenciaDV() {}

// Empty for the account digit too; Conta400 appends ContaDigito as it finds it, blank or not.
void TFxBancoBanestes::EhObrigatorioContaDV() {}

// The second digit is taken over the number with the first one appended, so the order cannot
// change. For "00000123" the first is 6; "000001236" then sums 12 + 9 + 8 + 5 = 34, remainder 1,
// so the second is 0 and the result is "60".
QString TFxBancoBanestes::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const QString numero = SomenteNumeros(titulo.NossoNumero());
    const int dv1 = Modulo11Banestes(numero);
    const int dv2 = Modulo11Banestes(numero + QString::number(dv1));
    return QString::number(dv1) + QString::number(dv2);
}

// Longer numbers and accounts are cut to 8 and 11 characters, but shorter ones are not padded: 8 +
// 11 + 1 + 3 must reach 23 by themselves. A modality of two characters makes 24 and is refused as
// well. The account goes in without its check digit.
QString TFxBancoBanestes::CalcularCampoASBACE(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const QString modalidade = c.Modalidade.isEmpty() ? QStringLiteral("4") : c.Modalidade;
    const QString chave = titulo.NossoNumero().left(8) + c.Conta().trimmed().left(11) + modalidade +
                          QStringLiteral("021");
    // The key is defined for 23 digits only: another length or a letter is refused.
    if (chave.size() != 23 || !SoDigitos(chave)) {
        throw EFxBoleto(QStringLiteral("O campo chave ASBACE (nosso número de 8, conta de 11, "
                                       "modalidade e banco) pede 23 dígitos: %1")
                            .arg(chave));
    }
    // DigitosAsbace runs only on a key already known to be 23 digits; its two digits bring the key
    // to the 25 positions of the barcode's free field.
    return chave + DigitosAsbace(chave);
}

// Depends on the title last passed to MontarCodigoBarras and is empty before the first one. The 25
// digits print as six groups of four and a last group of one, because mid returns what is left at
// the end.
QString TFxBancoBanestes::ASBACE() const {
    QString r;
    for (int i = 0; i < fASBACE.size(); i += 4) {
        if (i > 0) {
            r += QChar(' ');
        }
        r += fASBACE.mid(i, 4);
    }
    return r;
}

// Keeps the key in fASBACE as a side effect, so build the barcode of a title before printing its
// ASBACE. An invalid key throws before the assignment, and the field keeps the key of the previous
// title.
QString TFxBancoBanestes::MontarCodigoBarras(const TFxTitulo& titulo) {
    fASBACE = CalcularCampoASBACE(titulo);
    const QString semDigito =
        QStringLiteral("0219") + MontarFatorVencimento(titulo.Vencimento()) +
        CampoValor(titulo.ValorDocumento(), 10, QStringLiteral("valor do documento")) + fASBACE;
    // The check digit is calculated over the other 43 digits (4 + 4 of due-date factor + 10 of
    // value + 25 of key) and then inserted as the fifth of the 44.
    return semDigito.left(4) + CalcularDVCodigoBarras(semDigito) + semDigito.mid(4);
}

// Prints, for example, "00000123-60". The number appears as the title holds it, while the digits
// come from its numeric characters alone.
QString TFxBancoBanestes::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.NossoNumero() + QChar('-') + CalcularDigitoVerificador(titulo);
}

QString TFxBancoBanestes::MontarCampoCodigoCedente(const TFxTitulo&) {
    return Cedente().Agencia() + QChar('/') + Cedente().Conta();
}

// Drops the first character whatever it is, so the account must be held at its full 11 characters:
// "00001234567" with digit "8" becomes "00012345678". BeneficiarioRetorno compares the CNAB 400
// return with this same value, so a change here also changes which return files match.
QString TFxBancoBanestes::Conta400() const {
    const TFxCedente& c = Cedente();
    return CampoNumerico(SomenteNumeros(c.Conta().trimmed().mid(1, 11)) + c.ContaDigito.trimmed(),
                         11, QStringLiteral("conta"));
}

// Starts a new remittance: the counters are cleared, then the bank's own fields are laid over the
// common header. The remittance number is left unnamed because no field of this record receives
// it.
void TFxBancoBanestes::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    using enum TipoCampoCnab;
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("header CNAB 400")),
        CamposHeaderRemessa400(Cedente().Nome,
                               platform::base::DateTimeToTDateTime(FxBoleto().Agora())),
        {
            {27, 11, Num, Conta400(), "conta"},
            {38, 9, Brancos},
            {77, 3, Fixo, "021", "banco"},
            {80, 8, Fixo, "BANESTES", "nome do banco"},
            {88, 7, Brancos},
        }));
}

// Appends one record per title. The header must already be in the list, because the record number
// comes from the size of the list.
void TFxBancoBanestes::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;

    // Supplies both the agency (143 to 147) and the issue code (148 and 149), which depend on who
    // issues the slip; the text is for the case that has no code in this layout.
    const EmissaoRemessa400 emissao = EmissaoPorResponsavel400(
        c.ResponEmissao,
        QStringLiteral("O campo agência cobradora e emissão do boleto (posições 143 a 149) não tem "
                       "código para o banco pré-emitir o boleto."));
    // A protest date on or before the due date counts as no protest, which keeps the number of
    // days at one or more.
    const bool protesto = titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento();
    // Positions 157 to 160 hold either the protest or the two instructions, not both. A protest 5
    // days after the due date gives "P605" and leaves Instrucao1 and Instrucao2 out; otherwise
    // each instruction takes two digits.
    const QString instrucoes =
        protesto ? QStringLiteral("P6") +
                       layout::Num(DiasEntre(titulo.Vencimento(), titulo.DataProtesto()), 2,
                                   "dias de protesto")
                 : layout::Num(titulo.Instrucao1.trimmed(), 2, "instrução 1") +
                       layout::Num(titulo.Instrucao2.trimmed(), 2, "instrução 2");
    // "0" stands for no guarantor, decided by the empty document; a guarantor who is neither a
    // person nor a company gets "9".
    QString tipoAvalista = QStringLiteral("0");
    if (!avalista.CNPJCPF.isEmpty()) {
        tipoAvalista = avalista.TipoPessoa == pFisica     ? QStringLiteral("1")
                       : avalista.TipoPessoa == pJuridica ? QStringLiteral("2")
                                                          : QStringLiteral("9");
    }
    QString tipoPagador = QStringLiteral("99");
    if (sacado.TipoPessoa == pFisica) {
        tipoPagador = QStringLiteral("01");
    } else if (sacado.TipoPessoa == pJuridica) {
        tipoPagador = QStringLiteral("02");
    }
    // An unset TDateTime is 0, a day in 1899, so this limit turns unset and very old discount
    // dates into a zero date in the record.
    static const TDateTime k2000 = platform::base::DateToTDateTime(QDate(2000, 1, 1));
    // Eight digits plus the two check digits fill the ten positions from 63. Leading zeros add
    // nothing to a sum weighted from the right, so the digits calculated from a shorter number
    // also fit its zero-filled form.
    const QString nossoNumero =
        CampoNumerico(titulo.NossoNumero().left(8), 8, QStringLiteral("nosso número")) +
        CalcularDigitoVerificador(titulo);
    // A zero or negative percentage becomes 0, which also sets the penalty indicator at 73 to "0".
    const double multa = titulo.PercentualMulta > 0 ? PercentualMultaSobreDocumento(titulo) : 0;

    using enum TipoCampoCnab;
    // The record number is the line it will occupy: with only the header in the list, the first
    // title gets 2.
    const std::vector<CampoCnab> base = CamposDetalheComum400(
        &c, titulo, titulo.DataDesconto >= k2000 ? titulo.DataDesconto : TDateTime(0), QString(),
        static_cast<int>(remessa.size()) + 1);
    // These entries take precedence over the common detail at the same positions. Two choices have
    // a catch-all side: the interest code is "0" for cjValorDia and "1" for any other kind, and
    // the acceptance is "A" for atSim and "N" otherwise.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")), base,
        {
            {18, 11, Num, Conta400(), "conta"},
            {29, 9, Brancos},
            {38, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
            {63, 10, Fixo, nossoNumero, "nosso número"},
            {73, 1, Fixo, multa > 0 ? "1" : "0", "indicador de multa"},
            {74, 9, Fixo, layout::Escalado(multa, 9, "percentual de multa"), "percentual de multa"},
            {83, 6, Brancos},
            {89, 4, Zeros},
            {93, 1, Fixo, tipoAvalista, "tipo de inscrição do avalista"},
            {94, 14, Inscricao, avalista.CNPJCPF, "CNPJ/CPF do avalista"},
            {108, 1, Num, CodigoNumerico(titulo.Carteira().trimmed(), 0), "carteira"},
            {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
             "código de ocorrência"},
            {127, 3, Zeros},
            {130, 10, Valor, titulo.ValorDocumento(), "valor do título"},
            {140, 3, Fixo, "021", "banco"},
            {143, 5, Fixo, emissao.agenciaCobradora, "agência cobradora"},
            {148, 2, Fixo, emissao.emissao, "emissão do boleto"},
            {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
            {157, 4, Fixo, instrucoes, "instruções"},
            {161, 1, Fixo, titulo.CodigoMoraJuros == cjValorDia ? "0" : "1", "código de mora"},
            {162, 12, Fixo, layout::Escalado(titulo.ValorMoraJuros, 12, "juros"), "juros"},
            {219, 2, Fixo, tipoPagador, "tipo de inscrição do sacado"},
            {315, 12, Alfa, sacado.Bairro, "bairro do sacado"},
            {352, 40, Alfa, titulo.Mensagem.value(0), "mensagem"},
            {392, 3, Zeros},
        }));
}

void TFxBancoBanestes::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 77, fpNumero);
    // The beneficiary's CNPJ/CPF is taken from the first detail, the line after the header; the
    // name and the account come from the header.
    const LinhaRetorno primeiro = Linha(retorno, 1);
    const QString nome = header.Aparado(47, 30);
    const QString conta = header.Aparado(27, 11);
    boleto.DataArquivo = header.Data(95, 2);
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 1;
    // The document field spans 4 to 17. A CPF sits at its right end, so its 11 digits start at 7
    // after three filler positions.
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);
    // The CNPJ/CPF and the account are compared by BeneficiarioRetorno.
    if (boleto.LeCedenteRetorno) {
        c.SetTipoInscricao(cpf ? pFisica : pJuridica);
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        // The file carries the account as the remittance writes it: without its first digit,
        // followed by its check digit, which the beneficiary keeps apart.
        c.SetConta(conta.left(conta.size() - 1));
        // "00012345678" is split into account "0001234567" and digit "8". With an empty account,
        // left(-1) returns the whole empty string in Qt, so both parts stay empty.
        c.ContaDigito = conta.right(1);
    }

    LerDetalhes400(*this, retorno, [&](LinhaRetorno& linha, TFxTitulo& titulo) {
        TFxTitulo* t = &titulo;
        // The occurrence comes first because the reason texts below are looked up by its type.
        LerOcorrenciaDetalhe400(*this, linha, *t, false);
        // Blank or zero reasons add nothing; each reason has its text at the same index.
        for (int pos = 319; pos <= 327; pos += 2) {
            // Five reasons of two characters fill 319 to 328.
            const QString motivo = linha.Copiar(pos, 2);
            const int codigo = CodigoNumerico(motivo.trimmed(), 0);
            if (motivo.trimmed().isEmpty() || codigo == 0) {
                continue;
            }
            t->MotivoRejeicaoComando.append(motivo);
            t->DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, codigo));
        }
        t->DataOcorrencia = linha.Data(111, 2);
        t->EspecieDoc = EspecieRetorno(linha.Copiar(174, 2));
        const TDateTime vencimento = linha.Data(147, 2);
        // Without a due date in the record the title keeps the one it has.
        if (vencimento > 0) {
            t->SetVencimento(vencimento);
        }
        LerValoresDocumento400(linha, *t);
        t->ValorPago = linha.Valor(254, 13);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        // The net amount needs both values read above: 100.00 paid with a fee of 2.50 gives 97.50.
        t->ValorRecebido = t->ValorPago - t->ValorDespesaCobranca;
        // The remittance writes ten digits at 63; the last two are check digits and stay out of
        // the number.
        t->SetNossoNumero(linha.Copiar(63, 8));
        t->SetCarteira(linha.Copiar(108, 1));
        // The six digits of the occurrence date also serve as credit and write-off date; when they
        // are zero those two dates are left untouched.
        if (linha.Inteiro(111, 6, 0) != 0) {
            t->DataCredito = t->DataOcorrencia;
            t->DataBaixa = t->DataOcorrencia;
        }
        t->CodigoLiquidacao = linha.Copiar(83, 2);
    });
}

}  // namespace banking
