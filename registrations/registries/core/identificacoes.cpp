/*
 * Builds the definitions of several small registrations that have just a code and a description,
 * such as units, countries and vehicle colours, and validates some of them. Simples fills in the
 * common part and each function then adjusts its own rules. Some functions return the plain
 * definition, others the write configuration made from it. The validators return an empty text
 * when the data is accepted.
 */
#include "registrations/registries/core/identificacoes.h"

namespace registrations {

using framework::TConfiguracaoGravacaoFireDAC;
using framework::TDefinicaoCadastro;
using framework::TIdentificacaoCadastro;

namespace {

// Only the title is read as UTF-8, because it may have accents; the other names are plain ASCII.
// The description limit set here is a default, so a function with another limit must set it after
// this call.
TDefinicaoCadastro Simples(const char* titulo, const char* tabela, const char* chave,
                           const char* descricao, const char* gerador) {
    TDefinicaoCadastro d;
    d.Titulo = QString::fromUtf8(titulo);
    d.Tabela = QString::fromLatin1(tabela);
    d.Chave = QString::fromLatin1(chave);
    d.Descricao = QString::fromLatin1(descricao);
    d.Gerador = QString::fromLatin1(gerador);
    d.Regras.LimiteDescricao = kLimiteDescricaoIdentificacao;
    return d;
}

}  // namespace

// Returns 0 for text that is not a number as well as for a typed zero, so a caller cannot tell the
// two apart. " 055 " gives 55 and "5x" gives 0.
qint64 CodigoNumerico(const QString& Codigo) {
    bool ok = false;
    const qint64 n = Codigo.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// The rules are changed before the conversion, which works from the finished definition.
TConfiguracaoGravacaoFireDAC DefinicaoUnidades() {
    TDefinicaoCadastro d = Simples("Unidades", "TBUNIDADE", "UNI_IDUNIDADE", "UNI_DESCRICAO", "");
    d.Regras.CodigoManual = true;
    d.Regras.LimiteDescricao = kLimiteDescricaoUnidade;
    return framework::ConfiguracaoDaDefinicaoCadastro(d);
}

QString ValidarUnidade(TIdentificacaoCadastro& Dados) {
    return framework::ValidarIdentificacao(Dados, true, kLimiteDescricaoUnidade);
}

TDefinicaoCadastro DefinicaoCadastroDepartamentos() {
    TDefinicaoCadastro d = Simples("Departamentos", "TBDEPARTAMENTO", "DEP_IDDEPARTAMENTO",
                                   "DEP_DESCRICAO", "GEN_TBDEPARTAMENTO_ID");
    // Of the definitions built here, only this one asks for unique descriptions.
    d.DescricaoUnica = true;
    return d;
}

QString ValidarDepartamento(TIdentificacaoCadastro& Dados) {
    return ValidarDescricao50(Dados);
}

TDefinicaoCadastro DefinicaoCadastroPaises() {
    TDefinicaoCadastro d = Simples("Países", "TB_PAIS", "COD_BACEN", "DESCRICAO", "");
    d.Regras.CodigoManual = true;
    d.Regras.CodigoNumericoManual = true;
    d.Regras.LimiteDescricao = kLimiteDescricaoPais;
    return d;
}

// The code is checked first, then the description. The code is rewritten only after both pass, so
// "0055" is saved as "55" and refused data keeps its typed code.
QString ValidarPais(TIdentificacaoCadastro& Dados) {
    const qint64 codigo = CodigoNumerico(Dados.Codigo);
    if (codigo <= 0)
        return framework::MensagemCamposObrigatorios({framework::TCampoObrigatorio::Criar(
            QString::fromUtf8("Informe um código numérico maior que zero."), false)});
    const QString msg = framework::ValidarIdentificacao(Dados, false, kLimiteDescricaoPais);
    if (!msg.isEmpty())
        return msg;
    Dados.Codigo = QString::number(codigo);
    return {};
}

TConfiguracaoGravacaoFireDAC DefinicaoTiposDocumento() {
    TDefinicaoCadastro d =
        Simples("Tipos de Documento", "TB_TIPO_DOCUMENTO", "ID_TIPO_DOCUMENTO", "DESCRICAO", "");
    // INTERNO starts as "N", with "S" as the protected value.
    d.CampoInicial = QStringLiteral("INTERNO");
    d.ValorInicial = QStringLiteral("N");
    d.ValorProtegido = QStringLiteral("S");
    return framework::ConfiguracaoDaDefinicaoCadastro(d);
}

// Uses the rules of Simples unchanged, as do the brands, fuels and mechanics below.
TDefinicaoCadastro DefinicaoCadastroCoresVeiculo() {
    return Simples("Cores de Veículo", "TB_CARROCOR", "ID_CARROCOR", "DESCRICAO",
                   "GEN_TB_CARROCOR_ID");
}

TDefinicaoCadastro DefinicaoCadastroMarcasVeiculo() {
    return Simples("Marcas de Veículo", "TB_CARROMARCA", "ID_CARROMARCA", "DESCRICAO",
                   "GEN_TB_CARROMARCA_ID");
}

TDefinicaoCadastro DefinicaoCadastroCombustiveis() {
    return Simples("Combustíveis de Veículo", "TB_COMBUSTIVEL", "ID_COMBUSTIVEL", "DESCRICAO",
                   "GEN_TB_COMBUSTIVEL_ID");
}

TConfiguracaoGravacaoFireDAC DefinicaoMecanicos() {
    return framework::ConfiguracaoDaDefinicaoCadastro(
        Simples("Mecânicos", "TB_MECANICO", "ID_MECANICO", "DESCRICAO", "GEN_TB_MECANICO_ID"));
}

// Checks against the same constant that Simples puts in the definition, so the two limits stay
// equal.
QString ValidarDescricao50(TIdentificacaoCadastro& Dados) {
    return framework::ValidarIdentificacao(Dados, false, kLimiteDescricaoIdentificacao);
}

}  // namespace registrations
